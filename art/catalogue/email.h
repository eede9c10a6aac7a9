#pragma once

#include <string>

class Shell;

// Hands "mailto:" plus the address, unchanged, to the desktop's mail program.
void launchMailTo(Shell& shell, const std::string& address);
