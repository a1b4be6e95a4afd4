#pragma once

#include "dialogs/BaseDialogWithBottom.h"

#include <QtCore/QPoint>
#include <QtCore/QStringList>

namespace Tovalin {

class CCheckBox;
class CWarnDlgClass;

// The library's modal message box: an icon, one unwrapped paragraph and an
// optional check box above a bottom row. The statics run one modally and
// return the exec() result; only the confirmation boxes can return Accepted.
// A box whose parent dies while it is open goes with its parent, and the
// static then returns Rejected.
class TOVALIN_EXPORT CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget *parent = nullptr, bool withBottom = true);
    ~CWarningDlg() override;

    void SetText(const QString &text);
    void SetShowCheckBoxAddName(bool show, const QString &text);
    CCheckBox *GetCheckBox() const;

    static QString GetDefaultNoticeIcon();
    static QString GetDefaultErrorIcon();
    static QString GetDefaultWarningIcon();
    static QString GetDefaultCheckIcon();

    static int ShowMessageInfo(const QString &title, const QString &text, QWidget *parent = nullptr);
    static int ShowMessageInfo(const QString &title, const QStringList &lines, QWidget *parent = nullptr);
    static int ShowMessageInfo(const QString &text, QWidget *parent, const QString &title = QString(),
                               const QString &iconPath = QString());
    static int ShowMessageInfo(const QStringList &lines, QWidget *parent, const QString &title = QString(),
                               const QString &iconPath = QString());
    static int ShowErrorInfo(const QString &text, QWidget *parent = nullptr, const QString &title = QString(),
                             const QString &iconPath = QString());
    static int ShowWarningInfo(const QString &text, QWidget *parent = nullptr, const QString &title = QString(),
                               const QString &iconPath = QString());
    static int ShowMessageInfoWithoutBottom(const QString &title, const QString &text, QWidget *parent = nullptr);
    static int ShowMessageInfoWithoutBottom(const QString &text, QWidget *parent, const QString &title = QString(),
                                            const QString &iconPath = QString());
    static int CheckMessageInfo(const QString &title, const QString &text, QWidget *parent = nullptr);
    static int CheckMessageInfo(const QString &text, QWidget *parent, const QString &title = QString(),
                                const QString &iconPath = QString());
    static int CheckMessageInfo(const QPoint &pos, const QString &text, QWidget *parent,
                                const QString &title = QString(), const QString &iconPath = QString());

protected:
    void SetIcon(const QString &path);
    // At least 350 x 210, wide enough for the unwrapped text.
    void UpdateSize();
    void showEvent(QShowEvent *event) override;

private:
    struct BoxSpec;
    static int RunBox(const BoxSpec &spec, QWidget *parent);
    // A box with a default title and icon: a notice with one Close button,
    // or with confirm a question with confirm and cancel (and no window title).
    static int RunDefaulted(const QString &text, QWidget *parent, const QString &title, const QString &iconPath,
                            const QString &defaultTitle, const QString &defaultIcon, bool confirm = false,
                            const QPoint *pos = nullptr);

    CWarnDlgClass *m_ui = nullptr;
};

} // namespace Tovalin
