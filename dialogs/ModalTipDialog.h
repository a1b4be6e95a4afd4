#pragma once

#include "dialogs/BaseDialogWithBottom.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Tovalin {

class CFrame;
class CLabel;
class CScrollArea;

// The small modal box for one message: a 40 x 40 icon, a heading and a
// wrapping message on a frameless dialog with a bottom row, in five kinds
// and three widths. A message too tall for the dialog first widens the
// narrowest dialog and otherwise moves into a scroll area.
class TOVALIN_EXPORT CModalTipDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Fixed underlying type: other numbers are accepted and act as no known model.
    enum ModalTipDialogModel : int { Success = 0, Error = 1, Warning = 2, Tip = 3, Information = 4 };
    enum ModalTipDialogSize { Small = 0, Medium = 1, Large = 2 };

    explicit CModalTipDialog(QWidget *parent = nullptr);
    ~CModalTipDialog() override;

    // Runs one dialog modally and returns the exec() result. A dialog whose
    // parent dies while it is open goes with the parent (Rejected).
    static int ShowModalTipDialog(const QString &text, ModalTipDialogModel model, ModalTipDialogSize size,
                                  QWidget *parent = nullptr);
    static int ShowMessageSuccess(const QString &text, ModalTipDialogSize size = Small, QWidget *parent = nullptr);
    static int ShowMessageError(const QString &text, ModalTipDialogSize size = Small, QWidget *parent = nullptr);
    static int ShowMessageWarn(const QString &text, ModalTipDialogSize size = Small, QWidget *parent = nullptr);
    static int ShowMessageTip(const QString &text, ModalTipDialogSize size = Small, QWidget *parent = nullptr);
    static int ShowMessageInfo(const QString &text, ModalTipDialogSize size = Small, QWidget *parent = nullptr);

    // A value above 4 is stored and changes nothing else.
    void setDialogModel(ModalTipDialogModel model);
    int dialogModel() const;
    void setDialogSize(ModalTipDialogSize size);
    int dialogSize() const;
    void setContentTitle(const QString &title);
    // In the tip kind the heading shows the same text.
    void setContentText(const QString &text);
    void setTextAlignment(Qt::Alignment alignment);
    void setScrollAreaPaddingRight(int padding);

    // The captions of every modal tip dialog, by index: confirm, cancel of
    // the tip kind, cancel of the other kinds, then the headings success,
    // error, warning and information. A list shorter than the current one,
    // or equal to it, is ignored; dialogs built later take the new captions.
    static void setConstStrings(const QList<QString> &strings);
    static QList<QString> constStrings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QString caption(int index);
    void retranslate();
    void applyDirection();
    void applyWidth();
    bool isTall(const CLabel *label) const;
    // The message, else the heading, when it is shown and too tall.
    CLabel *tallLabel() const;
    void moveIntoScrollArea(const QString &text);

    CFrame *m_contentFrame = nullptr;
    CLabel *m_iconLabel = nullptr;
    CLabel *m_titleLabel = nullptr;
    CLabel *m_textLabel = nullptr;
    CScrollArea *m_scrollArea = nullptr;
    CLabel *m_scrollText = nullptr;
    int m_model = Information;
    int m_size = Small;
    int m_scrollAreaPaddingRight = 16;
    int m_tallTextLimit = 120;
    // Set once a tall heading fixes the height.
    bool m_heightFixed = false;

    static QList<QString> m_constStrings;
};

} // namespace Tovalin
