#pragma once

#include "dialogs/BaseDialog.h"

#include <QtCore/QList>

class QPushButton;

namespace Tovalin {

class BaseDialogBottomUi;

// A base dialog with a bottom row: a left button, a confirm button that
// accepts, a third button and a cancel button that rejects. Return, Enter and
// Select click the confirm button while it is visible, whichever button has
// the focus; Escape does nothing.
class TOVALIN_EXPORT CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget *parent = nullptr);
    ~CBaseDialogWithBottom() override;

    QPushButton *GetLeftBtn() const;
    QPushButton *GetConfirmBtn() const;
    QPushButton *GetCancelBtn() const;
    QPushButton *GetThirdBtn() const;

    void SetConfirmBtnText(const QString &text);
    void SetCancelBtnText(const QString &text);
    void SetThirdBtnText(const QString &text);
    void SetYesAndNoText(const QString &yes, const QString &no);

    void SetLeftBtnVisible(bool visible);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetThirdBtnVisible(bool visible);
    bool BottomIsVisible();

    void setBtnLayout(int left, int top, int right, int bottom);
    // A new button between the third and the cancel button, after the
    // custom buttons made before it.
    QPushButton *NewCustomBtn();
    // Null when index is out of range.
    QPushButton *GetNewCustomBtn(int index);

    // Replaces every connection of sender's signal by one to receiver's method.
    static void ReConnect(const QObject *sender, const char *signal, const QObject *receiver, const char *method,
                          Qt::ConnectionType type = Qt::AutoConnection);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void HideBottom();
    // Binds the shadow frame with the theme's drop radius and shadow set,
    // as translucent dialogs with a drawn shadow want it.
    void ApplyDropShadow();

private:
    BaseDialogBottomUi *m_bottomUi = nullptr;
    QList<QPushButton *> m_customButtons;
};

} // namespace Tovalin
