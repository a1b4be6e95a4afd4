#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QEventLoop;
class QLabel;

namespace Tovalin {

// Blocks one region of a window instead of the whole application: a child
// widget laid exactly over another widget (the cover widget), taking the
// clicks meant for the controls under it while the rest of the window stays
// usable. It shows a centred label for a message or an animation.
//
// The cover widget is given, or found from a starting widget: the nearest
// widget, itself included, whose dynamic property of the given name is true.
// Without a cover widget the overlay refuses (a warning) and stays a hidden
// widget of its own whose Exec returns at once. A top-level cover widget has
// no parent to share, so the overlay becomes its child instead and covers
// all of it.
class TOVALIN_EXPORT CPartModalDialog : public QWidget
{
    Q_OBJECT

public:
    CPartModalDialog(const QString &propertyName, QWidget *start);
    explicit CPartModalDialog(QWidget *cover);
    ~CPartModalDialog() override;

    QLabel *GetLabel() const;
    QWidget *GetCoverWidget() const;

    // The nearest of widget and its ancestors whose property name is true.
    static QWidget *FindCoverWidget(const QString &propertyName, QWidget *widget);

signals:
    void SignalQuitEventLoop();
    void SignalMousePressed();

public slots:
    // Shows the overlay and blocks in a local loop until Quit, or until the
    // overlay or its cover widget is destroyed. May be nested; one Quit ends
    // every running Exec.
    void Exec();
    void Quit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void init(QWidget *cover);
    void followCover();
    void quitLoops();

    QLabel *m_label = nullptr;
    QPointer<QWidget> m_cover;
    QList<QEventLoop *> m_loops;
};

} // namespace Tovalin
