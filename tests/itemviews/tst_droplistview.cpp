#include "itemviews/DropListView.h"
#include "foundation/DropProperty.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

class TestDropListView : public QObject
{
    Q_OBJECT

private slots:
    void isFramelessTranslucentPopup();
    void rowHeightFromTheme();
    void heightFollowsRows_data();
    void heightFollowsRows();
    void widthExpansion_data();
    void widthExpansion();
    void emptyListHidesWhenShown_data();
    void emptyListHidesWhenShown();
    void withoutModelNothingHappens();
};

namespace {
void fill(QStandardItemModel &model, const QStringList &texts)
{
    for (const QString &text : texts)
        model.appendRow(new QStandardItem(text));
}
}

void TestDropListView::isFramelessTranslucentPopup()
{
    CDropListView list;
    QCOMPARE(list.windowType(), Qt::Popup);
    QVERIFY(list.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(list.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(list.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(list.maxItemCount(), 8);
}

void TestDropListView::rowHeightFromTheme()
{
    QCOMPARE(CDropListView().itemHeight(), 32);
    CDropProperty::Instance().m_dropItemHeight = 36;
    QCOMPARE(CDropListView().itemHeight(), 36);
    CDropProperty::Instance().m_dropItemHeight = 0;
}

void TestDropListView::heightFollowsRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 rows") << 3 << 96;
    QTest::newRow("20 rows scroll past 8") << 20 << 256;
}

void TestDropListView::heightFollowsRows()
{
    QFETCH(int, rows);
    QFETCH(int, expected);
    QStandardItemModel model;
    for (int i = 0; i < rows; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    CDropListView list;
    list.setItemHeight(32);
    list.setModel(&model);
    list.updateView();
    QCOMPARE(list.height(), expected);
    QCOMPARE(list.minimumHeight(), list.maximumHeight());
}

void TestDropListView::widthExpansion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("expected");
    QTest::newRow("narrow texts take the minimum") << "ab" << 100 << 300 << 100;
    QTest::newRow("wide text takes the maximum") << QString(200, QLatin1Char('W')) << 100 << 300 << 300;
    QTest::newRow("crossed bounds: the minimum wins") << "ab" << 200 << 50 << 200;
}

void TestDropListView::widthExpansion()
{
    QFETCH(QString, text);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, expected);
    QStandardItemModel model;
    fill(model, {QStringLiteral("x"), text});
    CDropListView list;
    list.setModel(&model);
    list.setWidthExpand(true, minWidth, maxWidth);
    list.updateView();
    QCOMPARE(list.width(), expected);
}

void TestDropListView::emptyListHidesWhenShown_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("maxItemCount");
    QTest::newRow("no rows") << QStringList() << 8;
    QTest::newRow("no rows allowed") << QStringList{QStringLiteral("a")} << 0;
}

void TestDropListView::emptyListHidesWhenShown()
{
    QFETCH(QStringList, rows);
    QFETCH(int, maxItemCount);
    QStandardItemModel model;
    fill(model, rows);
    CDropListView list;
    list.setModel(&model);
    list.setMaxItemCount(maxItemCount);
    list.show();
    QVERIFY(list.isHidden());
    // Nothing is left open to swallow the next click.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    model.appendRow(new QStandardItem(QStringLiteral("b")));
    list.setMaxItemCount(8);
    list.show();
    QVERIFY(list.isVisible());
    QCOMPARE(QApplication::activePopupWidget(), &list);
    list.hide();
}

void TestDropListView::withoutModelNothingHappens()
{
    CDropListView list;
    list.setFixedHeight(77);
    list.updateView();
    QCOMPARE(list.height(), 77);
}

QTEST_MAIN(TestDropListView)
#include "tst_droplistview.moc"
