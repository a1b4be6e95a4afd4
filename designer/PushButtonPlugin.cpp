/*
 * Supplies the shared entry with the push button's qualified class name, its header and a new
 * instance reading "PushButton".
 */
#include "PushButtonPlugin.h"

#include "Button/PushButton.h"

CPushButtonPlugin::CPushButtonPlugin(QObject *parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("Tovalin::CPushButton"), QString())
{
}

QString CPushButtonPlugin::includeFile() const
{
    return QStringLiteral("Button/PushButton.h");
}

QWidget *CPushButtonPlugin::createWidget(QWidget *parent)
{
    return new Tovalin::CPushButton(QStringLiteral("PushButton"), parent);
}
