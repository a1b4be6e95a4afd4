#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QLabel>

namespace Tovalin {

// The title of a title bar. A centred title sits on the title bar's centre
// line, not the label's, so buttons on one side do not push it aside; when
// that cannot be, it aligns to the label's nearer edge. The text is kept
// apart from QLabel::text() and is also the label's tool tip, so a cut
// title can be read in full.
class TOVALIN_EXPORT CTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CTitleLabel(QWidget *parent = nullptr);
    ~CTitleLabel() override;

    void SetTitleText(const QString &text);
    QString GetTitleText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_titleText;
};

} // namespace Tovalin
