#pragma once

#include "GuiPlugin.h"

#include <QtCore/QObject>

// The label's entry in Qt Designer's widget box.
class CLabelPlugin : public QObject, public GuiPlugin
{
    Q_OBJECT
public:
    explicit CLabelPlugin(QObject *parent = nullptr);

    QString includeFile() const override;
    QWidget *createWidget(QWidget *parent) override;
};
