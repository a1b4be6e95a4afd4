#pragma once

#include "dialogs/FancyContainerWidget.h"

class QLabel;

namespace Tovalin {

class FancyDialogUI;

// A fixed-size fading message panel: an icon beside a word-wrapped message.
// ShowEffect shows the one panel of the process with a new message, which
// then fades away by itself.
class TOVALIN_EXPORT CFancyDialog : public CFancyContainerWidget
{
    Q_OBJECT
public:
    // Fixed underlying type: any int may be passed; other values keep the text.
    enum DisPlayMode : int { AppendMode = 0, ReplaceMode = 1 };
    Q_ENUM(DisPlayMode)

    explicit CFancyDialog(QWidget *parent = nullptr);
    ~CFancyDialog() override;

    // Centred over the parent's window, or over the primary screen without a parent.
    static void ShowEffect(const QString &text, QWidget *parent, const QString &iconPath, const DisPlayMode &mode);
    // The panel of ShowEffect; null before the first call or after it was destroyed.
    static CFancyDialog *EffectDialog();

    QString GetText() const;
    QLabel *GetIconLabel() const { return m_iconLabel; }
    DisPlayMode GetDisplayMode() const { return m_mode; }

private:
    void placeOverReference();

    FancyDialogUI *m_ui = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    DisPlayMode m_mode = AppendMode;
};

} // namespace Tovalin
