#pragma once

#include "pictures/PicLabelList.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace Tovalin {

// A paged grid of picture frames: keeps each picture's title and caption
// rows, and selects only through the frames' check boxes.
class TOVALIN_EXPORT CPicFrameList : public CPicLabelList
{
    Q_OBJECT

public:
    CPicFrameList(unsigned int frameW, unsigned int frameH, QWidget *parent = nullptr);
    ~CPicFrameList() override;

    void SetPicTitle(unsigned int uLsh, const QString &title);
    void AddRowTexts(unsigned int uLsh, const QStringList &keys, const QStringList &values);
    bool ShowPage(unsigned int page);

signals:
    void SignalPicFrameSelected(uint uPicLsh, bool bSelected);

public slots:
    void OnShowPage(uint uiPageNO);

protected slots:
    void OnPicFrameSelected(bool bSelected);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void PutPicture(tagPicGroupInfo *page);

    unsigned int m_uFrameWidth;
    unsigned int m_uFrameHeight;
    QMap<unsigned int, QString> m_mapTitles;
    QMap<unsigned int, QStringList> m_mapRowKeys;
    QMap<unsigned int, QStringList> m_mapRowValues;
};

} // namespace Tovalin
