#pragma once

#include "foundation/Global.h"

#include <QtCore/QMap>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

class QHBoxLayout;
class QLabel;

namespace Tovalin {

class CPushButton;

// A button the host puts on a group's title bar.
struct tagTitleBtnInfo
{
    int iRole = 0;
    QString strText;
    QString strTips;
    QIcon icon;
    bool bEnabled = true;
};

// The bar above a group of pictures: title, the host's buttons, a fold
// button and a hidden extra-information button. Every signal names the
// group by its serial number.
class TOVALIN_EXPORT CTitleBar : public QFrame
{
    Q_OBJECT

public:
    CTitleBar(const QString &title, unsigned int uIndex, QWidget *parent = nullptr);
    ~CTitleBar() override;

    void AddButton(int iRole, const QString &text, const QString &tips, const QIcon &icon);
    void EnableButton(int iRole, bool bEnabled);
    void SetExpandState(bool bExpanded);
    unsigned int GetIndex() const { return m_uIndex; }

signals:
    void SignalBtnClicked(int iRole, uint uIndex);
    void SignalDbClicked(uint uIndex);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

private slots:
    void OnBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void retranslate();
    void fitTextButtons();

    unsigned int m_uIndex;
    QLabel *m_pTitleLabel;
    QHBoxLayout *m_pLayout;
    CPushButton *m_pExpandButton;
    CPushButton *m_pExInfoButton;
    QMap<int, CPushButton *> m_mapButtons;
};

} // namespace Tovalin
