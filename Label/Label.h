#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QLabel>

namespace Tovalin {

// The library's label: reports clicks, double-clicks, entering and leaving,
// shows its tooltip through CToolTip, follows the reading direction, and
// shows a text with a trailing punctuation mark that is set apart ("Name" and
// ":"), so a caption and its colon can change independently.
class TOVALIN_EXPORT CLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)
public:
    explicit CLabel(QWidget *parent = nullptr);
    explicit CLabel(const QString &text, QWidget *parent = nullptr);
    ~CLabel() override;

    void SetText(const QString &text);
    QString GetText() const;
    void SetPunctuation(const QString &punctuation);
    QString GetPunctuation() const;

signals:
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();
    void showJoinedText();

    QString m_text;
    QString m_punctuation;
};

} // namespace Tovalin
