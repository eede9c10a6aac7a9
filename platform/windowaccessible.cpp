/*
 * Gives plain top-level windows an accessible interface whose children are their direct child
 * widgets, leaving out separate windows and LineControl or Picture controls.
 * windowAccessibleFactory picks the windows; WindowAccessible rebuilds the child list on every
 * call, so counts and indices follow the widget tree as it is at that moment.
 */
#include "platform/windowaccessible.h"

#include <QAccessibleWidget>

#include "platform/linecontrol.h"
#include "platform/picture.h"

namespace {

bool isDecorative(const QWidget& control)
{
    return qobject_cast<const LineControl*>(&control) || qobject_cast<const Picture*>(&control);
}

class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(reachableChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = reachableChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // indexOf gives -1 when the child's object is not in the list, such as a decorative
        // control.
        return static_cast<int>(reachableChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> reachableChildren() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control && !control->isWindow() && !isDecorative(*control))
                children.append(control);
        }
        return children;
    }
};

} // namespace

QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object)
{
    auto* window = qobject_cast<QWidget*>(object);
    if (!window || !window->isWindow())
        return nullptr;
    // Qt describes its own kinds of window (menus, dialogs, tool tips) itself.
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::SplashScreen)
        return nullptr;
    const QMetaObject* meta = object->metaObject();
    // Only for the class being asked about, and only when it derives straight from QWidget; any
    // deeper subclass gets nullptr here.
    if (className != QLatin1String(meta->className()) || meta->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new WindowAccessible(window);
}
