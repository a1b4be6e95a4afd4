#pragma once

#include "GuiPlugin.h"

#include <QtCore/QObject>

// The push button's entry in Qt Designer's widget box.
class CPushButtonPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT
public:
    explicit CPushButtonPlugin(QObject *parent = nullptr);

    QString includeFile() const override;
    QWidget *createWidget(QWidget *parent) override;
};
