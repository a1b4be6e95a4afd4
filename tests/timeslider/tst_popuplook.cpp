// The time slider's pop-ups under the sample theme as the README's host sets
// it up: the record-type filter on the theme's pop-up surface with themed
// storage choices, mirrored right to left, and the tag dialog holding its
// time and labels whole at the theme's font.
#include "Label/Label.h"
#include "common/LookSupport.h"
#include "timeslider/TagEditDialog.h"
#include "timeslider/TimeSliderFilterPopup.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

using namespace Tovalin;

namespace {

const QColor kBrand(0xE7, 0x25, 0x28);

QIcon square(const QColor &colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The x where the text of a line edit begins as it shows it now: the end of
// the text lies where the cursor stands at the end.
int textStart(QLineEdit *edit)
{
    edit->setCursorPosition(edit->text().size());
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.x() - edit->fontMetrics().horizontalAdvance(edit->text());
}

} // namespace

class TestPopupLook : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { qApp->setStyleSheet(QString()); }

    void filterPopupIsThemed_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void filterPopupIsThemed()
    {
        QFETCH(bool, rightToLeft);
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        CTimeSliderFilterPopup popup;
        popup.AddRecordType(square(Qt::green), QStringLiteral("Timed"), 0);
        popup.AddRecordType(square(Qt::blue), QStringLiteral("Motion & Alarm"), 1);
        StorageSetting storage;
        storage.bMainShow = true;
        storage.strMainName = QStringLiteral("Recorder");
        storage.bAuxShow = true;
        storage.nAuxType = 1;
        storage.strAuxName = QStringLiteral("Cloud");
        popup.SetStorageSetting(storage, 0, 0);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QImage image = Test::grabbed(&popup);

        // The theme's white pop-up surface inside a divider-grey border, not
        // the default window grey.
        QCOMPARE(QColor(image.pixel(popup.width() / 2, 3)), QColor(Qt::white));
        const QColor border(image.pixel(0, popup.height() / 2));
        QVERIFY2(border != QColor(Qt::white) && Test::nearColor(border, QColor(0xf0, 0xf0, 0xf0), 12),
                 qPrintable(border.name()));

        // Every box and choice lies whole inside the border, at its size hint.
        const QRect inside = popup.rect().adjusted(1, 1, -1, -1);
        QList<QAbstractButton *> buttons;
        for (QCheckBox *box : popup.findChildren<QCheckBox *>())
            buttons << box;
        for (QRadioButton *radio : popup.findChildren<QRadioButton *>())
            buttons << radio;
        QCOMPARE(buttons.size(), 5);
        for (QAbstractButton *button : qAsConst(buttons)) {
            QVERIFY2(inside.contains(button->geometry()), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }

        // The current storage wears the theme's brand-filled radio mark.
        const QList<QRadioButton *> radios = popup.findChildren<QRadioButton *>();
        QRadioButton *current = radios.first()->isChecked() ? radios.first() : radios.last();
        QVERIFY(current->isChecked());
        const QRect mark = QStyle::alignedRect(current->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                               QSize(16, 16), current->geometry());
        QVERIFY2(Test::holdsColor(image, mark, kBrand, 60), qPrintable(current->text()));

        // Right to left the two columns change sides: the first type stands right.
        QCheckBox *first = nullptr;
        QCheckBox *second = nullptr;
        for (QCheckBox *box : popup.findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("Timed"))
                first = box;
            else if (box->text().startsWith(QStringLiteral("Motion")))
                second = box;
        }
        QVERIFY(first && second);
        QCOMPARE(first->geometry().center().x() > second->geometry().center().x(), rightToLeft);
    }

    void tagDialogHoldsItsTexts_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("time");
        QTest::newRow("left to right") << false << QStringLiteral("2026-12-29 14:55:23");
        QTest::newRow("right to left") << true << QStringLiteral("2026-12-29 14:55:23");
        QTest::newRow("wide digits") << false << QStringLiteral("2088-08-28 08:58:48");
    }
    void tagDialogHoldsItsTexts()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, time);
        QVERIFY(Test::applyReadmeTheme(kBrand, rightToLeft));
        CTagEditDialog dialog(true);
        dialog.SetTagTime(time);
        dialog.SetInputText(QStringLiteral("Delivery"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();

        // Never smaller than its own sizes.
        QVERIFY(dialog.width() >= 280 && dialog.height() >= 210);
        CLineEdit *timeEdit = dialog.GetTimeEdit();
        QVERIFY(timeEdit->width() >= 160 && timeEdit->height() >= 28);
        QCOMPARE(dialog.GetNameEdit()->size(), timeEdit->size());

        // The whole time shows, from its first digit, inside the field.
        const int start = textStart(timeEdit);
        QVERIFY2(start >= 0, qPrintable(QString::number(start)));
        QVERIFY(start + timeEdit->fontMetrics().horizontalAdvance(time) <= timeEdit->width());

        // The labels hold their texts and keep the grid's gap to their fields.
        auto *grid = qobject_cast<QGridLayout *>(dialog.GetSetUpUiWidget()->layout());
        QVERIFY(grid);
        for (int row = 0; row < 2; ++row) {
            auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
            QWidget *field = grid->itemAtPosition(row, 1)->widget();
            QVERIFY(label && field);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            const int gap = rightToLeft ? label->geometry().left() - field->geometry().right() - 1
                                        : field->geometry().left() - label->geometry().right() - 1;
            QVERIFY2(gap >= 6, qPrintable(QString::number(gap)));
            // Everything lies inside the dialog.
            const QRect inDialog(label->mapTo(&dialog, QPoint(0, 0)), label->size());
            const QRect fieldInDialog(field->mapTo(&dialog, QPoint(0, 0)), field->size());
            QVERIFY(dialog.rect().contains(inDialog));
            QVERIFY(dialog.rect().contains(fieldInDialog));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestPopupLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popuplook.moc"
