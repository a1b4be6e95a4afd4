#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QLabel>

namespace Tovalin {

// A label that plays a movie (or shows its text or pixmap) with a text drawn
// over it, aligned as the label aligns its own contents.
class TOVALIN_EXPORT CMovieLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CMovieLabel(QWidget *parent = nullptr);
    ~CMovieLabel() override;

    void SetOverlayText(const QString &text);
    QString GetOverlayText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_overlayText;
};

} // namespace Tovalin
