#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QProgressBar>

class QHBoxLayout;

namespace Tovalin {

class CLabel;
class CBusyProgressBarWidget;

// How the busy block of a progress bar is drawn.
enum BusyProgressBarModel : int {
    BusySolid = 0,   // a solid block of the busy colour
    BusyGradient = 1 // a block half as wide as the track, fading in and out
};

// A progress bar drawn by the style sheets it writes for itself: a thin
// groove, a chunk in the normal or the urgent colour, and a label with the
// percentage or a custom text beside the groove or centred under it. In busy
// mode the label hides and a block sweeps along the groove.
class TOVALIN_EXPORT CIconTextProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(QColor m_roundErrorColor READ roundErrorColor WRITE setRoundErrorColor)
    Q_PROPERTY(QColor m_roundColor READ roundColor WRITE setRoundColor)
    Q_PROPERTY(QColor m_backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    // Other values give square corners, so the type must hold any int.
    enum ProgressBarRadius : int {
        RadiusNone = 0,  // square corners
        RadiusSmall = 1, // 2 px
        RadiusRound = 2  // half the groove thickness
    };
    enum ProgressBarTextPos : int {
        TextBeside = 0, // at the trailing end of the groove
        TextBottom = 1  // centred under the groove
    };

    explicit CIconTextProgressBar(QWidget *parent);
    ~CIconTextProgressBar() override;

    // The corner radius a rounding mode gives a groove of the given thickness.
    static int radiusFor(ProgressBarRadius radius, int thickness);

    void setPercentage(float percent);
    float getPercentage() const;
    void setCustomText(const QString &text);
    void setWidth(int width);
    void setRadius(ProgressBarRadius radius);
    void setTextPos(ProgressBarTextPos pos);
    void setTextWordWrap(bool wrap);
    void setMaxHeight(int height);
    void setUrgent(bool urgent);
    void setProgressBarBusyState(bool busy);
    void setBusyModel(BusyProgressBarModel model);
    void setBusyBgColor(const QColor &color);
    void setBusyMidColor(const QColor &color);

    QColor roundErrorColor() const;
    void setRoundErrorColor(const QColor &color);
    QColor roundColor() const;
    void setRoundColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    CLabel *textLabel() const;
    CBusyProgressBarWidget *busyWidget() const;
    bool isBusy() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateProgressBar();
    void updateBeside(int radius);
    void updateBottom(int radius);
    void applyStyleSheet(const QString &sheet);
    QString grooveColour() const;
    QString chunkColour() const;
    void applyLabelSheet();

    CLabel *m_pTextLabel;
    QHBoxLayout *m_pLayout;
    int m_iWidth;
    ProgressBarRadius m_eRadius;
    bool m_bUrgent;
    bool m_bWordWrap;
    ProgressBarTextPos m_eTextPos;
    bool m_bBusy;
    CBusyProgressBarWidget *m_pBusyWidget;
    int m_iMaxHeight;
    bool m_bUpdating;
    QColor m_roundColor;
    QColor m_roundErrorColor;
    QColor m_backgroundColor;
    // The whole label text: every pass elides from it, so a narrow moment
    // does not cut the text for good.
    QString m_strText;
};

} // namespace Tovalin
