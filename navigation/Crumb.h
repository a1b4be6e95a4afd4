#pragma once

#include "foundation/Global.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

class QHBoxLayout;

namespace Tovalin {

class CCrumbEllipse;
class CCrumbSeparator;
class CCrumbTitle;
class CPopoverDialog;

// A breadcrumb path: titles joined by separators, the last one the current
// place. Pressing an earlier title reports its index. Titles that do not
// fit fold, from the second on, into an ellipsis button that opens a list of
// them (or, with presses off, only carries them as its tooltip).
//
// A host may rebuild the path from sig_nodeSelected: removed titles, the
// fold list and the ellipsis are hidden at once and deleted later.
class TOVALIN_EXPORT CCrumb : public QFrame
{
    Q_OBJECT
public:
    explicit CCrumb(QWidget *parent = nullptr);
    ~CCrumb() override;

    void addCrumbNode(const QString &text);
    void addCrumbNodeList(const QStringList &texts);
    void creatCrumb(const QStringList &texts);
    void insertCrumbNode(int index, const QString &text);
    void insertCrumbNodeList(int index, const QStringList &texts);
    void removeAt(int index);
    void clearCrumb();
    QStringList getCrumbList() const;
    int getCrumbSize() const { return m_titles.size(); }
    void showByCrumbIndex(int index);
    void showByQStringList(const QStringList &texts);
    void setCrumbPressEnable(bool enable);

signals:
    void sig_nodeSelected(int nIndex);
    void sig_drawUnderline(bool bDraw, int nIndex, bool bDrawLaseTitle);

public slots:
    void on_PressNode(int nIndex);
    void on_ReleaseNode(int nIndex);
    void on_EnterNode(int nIndex);
    void on_LeaveNode(int nIndex);
    void on_enterEllipse();
    void on_leaveEllipse();
    void on_pressEllipse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addNode(const QString &text);
    void insertNode(int index, const QString &text);
    CCrumbTitle *createTitle(int index, const QString &text);
    void appendSeparatorIfNeeded();
    void createEllipse();
    void discard(QWidget *widget);
    void discardTitle(CCrumbTitle *title);
    int getCrumbLen() const;
    int lastVisibleIndex() const;
    bool reacts(int index) const;
    void setCrumbLayout(int lastShownIndex);
    void setPressbleEllipsisLayout(int folded);
    void setUnPressbleEllipsisLayout(int folded);
    void addFoldedRow(QHBoxLayout *row, int folded);
    void resetContentWndLayout();
    void markLastVisibleTitle();

    bool m_pressEnabled = true;
    QList<CCrumbTitle *> m_titles;
    QList<CCrumbSeparator *> m_separators;
    CCrumbEllipse *m_ellipsis = nullptr;
    int m_foldedCount = 0;
    CPopoverDialog *m_popup = nullptr;
    QWidget *m_popupContent = nullptr;
    QDateTime m_popupHideTime;
    // The width and last shown title of the last layout: a resize that keeps
    // both (the first show, a height change) changes nothing.
    int m_laidOutWidth = -1;
    int m_laidOutLast = -1;
};

} // namespace Tovalin
