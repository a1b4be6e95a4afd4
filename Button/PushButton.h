#pragma once

#include "foundation/Global.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

namespace Tovalin {

class CDropListView;
class CMenu;

// The library's push button. It swaps eight state icons by itself, fits its
// width to its text, elides a text that does not fit, shows the library's
// tooltip and can carry a menu or a pop-up list as its drop-down.
class TOVALIN_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_normalIcon READ NormalIcon WRITE SetNormalIcon)
    Q_PROPERTY(QIcon m_hoverIcon READ HoverIcon WRITE SetHoverIcon)
    Q_PROPERTY(QIcon m_pressedIcon READ PressedIcon WRITE SetPressedIcon)
    Q_PROPERTY(QIcon m_disabledIcon READ DisabledIcon WRITE SetDisabledIcon)
    Q_PROPERTY(QIcon m_checkedNormalIcon READ CheckedNormalIcon WRITE SetCheckedNormalIcon)
    Q_PROPERTY(QIcon m_checkedHoverIcon READ CheckedHoverIcon WRITE SetCheckedHoverIcon)
    Q_PROPERTY(QIcon m_checkedPressedIcon READ CheckedPressedIcon WRITE SetCheckedPressedIcon)
    Q_PROPERTY(QIcon m_checkedDisabledIcon READ CheckedDisabledIcon WRITE SetCheckedDisabledIcon)
    Q_PROPERTY(int m_textPadding READ TextPadding WRITE SetTextPadding)

public:
    explicit CPushButton(QWidget *parent = nullptr);
    explicit CPushButton(const QString &text, QWidget *parent = nullptr);
    CPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~CPushButton() override;

    // The setters only store: the shown icon follows at the next state
    // change (enter, press, release, leave, show, enable, toggle).
    QIcon NormalIcon() const;
    void SetNormalIcon(const QIcon &icon);
    QIcon HoverIcon() const;
    void SetHoverIcon(const QIcon &icon);
    QIcon PressedIcon() const;
    void SetPressedIcon(const QIcon &icon);
    QIcon DisabledIcon() const;
    void SetDisabledIcon(const QIcon &icon);
    QIcon CheckedNormalIcon() const;
    void SetCheckedNormalIcon(const QIcon &icon);
    QIcon CheckedHoverIcon() const;
    void SetCheckedHoverIcon(const QIcon &icon);
    QIcon CheckedPressedIcon() const;
    void SetCheckedPressedIcon(const QIcon &icon);
    QIcon CheckedDisabledIcon() const;
    void SetCheckedDisabledIcon(const QIcon &icon);

    int TextPadding() const;
    void SetTextPadding(int padding);

    // The style's hint with room for the caption's clearance, so that a
    // layout that gives the button its hint shows the whole text.
    QSize sizeHint() const override;

    // Automatic fixed width (text + paddings, clamped to the bounds; the
    // minimum wins when they cross), applied at the next paint.
    void setExpand(bool expand, int minWidth, int maxWidth);
    // Apply the automatic width even while the parent's layout holds us.
    void setLayoutExpand(bool expand);

    // Attaches a menu, opened on press (or on hover, see
    // SetDropListAutoShow). The button does not own it.
    void setMenu(CMenu *menu);
    // Attaches a pop-up list opened on press, below the button or above it
    // when there is no room. The button does not own it.
    void setView(CDropListView *view);
    CDropListView *view() const;

    void SetDropListAutoShow(bool autoShow);
    bool IsDropListAutoShow() const;

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected slots:
    void viewPopup();
    void MenuPopUp();

private slots:
    void HideListView();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void init();
    QIcon stateIcon(QEvent::Type type) const;
    void applyAutoWidth();
    bool isGlobalPosOnButton(const QPoint &globalPos) const;
    QPoint dropDownPosition(const QSize &popupSize, int gap) const;
    void onToggled(bool checked);
    void onViewRowClicked(const QModelIndex &index);

    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_pressedIcon;
    QIcon m_disabledIcon;
    QIcon m_checkedNormalIcon;
    QIcon m_checkedHoverIcon;
    QIcon m_checkedPressedIcon;
    QIcon m_checkedDisabledIcon;
    int m_textPadding;
    bool m_bDropListAutoShow;
    bool m_bExpand;
    bool m_bLayoutExpand;
    int m_nMinWidth;
    int m_nMaxWidth;
    // Guarded: a list destroyed by its owner must not leave us dangling.
    QPointer<CDropListView> m_pView;
    QMetaObject::Connection m_viewRowClicked;
};

} // namespace Tovalin
