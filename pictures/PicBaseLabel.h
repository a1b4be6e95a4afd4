#pragma once

#include "foundation/Global.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

namespace Tovalin {

// The cell interface every picture list drives: a serial number, the file
// last accepted, a selection flag and the loading badge. Subclasses paint.
class TOVALIN_EXPORT CPicBaseLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CPicBaseLabel(QWidget *parent = nullptr);
    ~CPicBaseLabel() override;

    virtual void PutPicture(unsigned int uLsh, QString strPath)
    {
        m_uLsh = uLsh;
        m_strPath = strPath;
    }
    virtual void SetSelected(bool bSelected) { m_bSelected = bSelected; }
    virtual bool IsSelected() const { return m_bSelected; }
    virtual void SetTips(const QString &text) { m_strTips = text; }
    virtual unsigned int GetLsh() const { return m_uLsh; }
    virtual QString GetPath() const { return m_strPath; }
    // Any state but 0 turns the badge on and picks one of its eight frames.
    virtual void SetAnimationState(int iState);
    virtual void SetPicTitle(const QString &) {}
    virtual void AddRowTexts(const QStringList &, const QStringList &) {}

    bool IsAnimationOn() const { return m_bAnimation; }

protected:
    // Repaints the cell unless no ancestor shows any of it.
    void updateShown();

    unsigned int m_uLsh = 0;
    QString m_strPath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimation = false;
    QPixmap m_pixAnimation;
    int m_iAnimationState = 0;
};

} // namespace Tovalin
