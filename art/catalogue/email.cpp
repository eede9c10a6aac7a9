/*
 * Opens a mailto link built from the address bytes, unescaped, through the shell.
 */
#include "art/catalogue/email.h"

#include <QByteArray>

#include "platform/shell.h"

void launchMailTo(Shell& shell, const std::string& address)
{
    shell.openLink(QByteArray("mailto:") + QByteArray::fromStdString(address));
}
