#pragma once

#include "dialogs/BaseDialogWithBottom.h"

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace Tovalin {

class CLineEdit;

// The small dialog in which a user names a tag, or renames one in edit
// mode. The tag's time is shown read-only; a blank name is refused and the
// dialog stays open.
class TOVALIN_EXPORT CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CTagEditDialog(QWidget *parent = nullptr);
    CTagEditDialog(bool editMode, QWidget *parent = nullptr);
    ~CTagEditDialog() override;

    void SetTagTime(const QString &text);
    // The current name of the tag being renamed.
    void SetInputText(const QString &text);

    CLineEdit *GetTimeEdit() const;
    CLineEdit *GetNameEdit() const;

signals:
    void SignalSaveInput(QString strTime, QString strTagName);
    void SignalClosed();

public slots:
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void setUpContent();
    void fitTexts();

    QLabel *m_pTimeLabel = nullptr;
    QLabel *m_pNameLabel = nullptr;
    CLineEdit *m_pTimeEdit = nullptr;
    CLineEdit *m_pNameEdit = nullptr;
    QString m_strPreviousName;
    bool m_bEditMode = false;
};

} // namespace Tovalin
