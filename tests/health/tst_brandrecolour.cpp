// One host brand colour must recolour everything of the sample theme that
// follows the brand: after a recolour to a second brand, no rule of the
// bundle's sheets (the property sheet included) may still hold a literal
// colour equal to the default brand or to a tint or shade of it. Such a
// colour is written with a palette word ("brand", "brand-hover",
// "neutral-f+brand5", ...); neutral greys and the status colours stay literal.
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QColor>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QColor kDefaultBrand(QStringLiteral("#E72528"));

// Whether colour lies on the line from the default brand to white (a light
// tint) or to black (a shade), within the rounding of 8-bit channels; white
// and black themselves do not count.
bool isDefaultBrandTintOrShade(const QColor &colour)
{
    const int base[3] = {kDefaultBrand.red(), kDefaultBrand.green(), kDefaultBrand.blue()};
    const int value[3] = {colour.red(), colour.green(), colour.blue()};
    for (const int end : {255, 0}) {
        // Least-squares share of the brand in value = end + share * (base - end).
        double num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            num += double(value[i] - end) * (base[i] - end);
            den += double(base[i] - end) * (base[i] - end);
        }
        const double share = num / den;
        if (share < 0.04 || share > 1.02)
            continue;
        int worst = 0;
        for (int i = 0; i < 3; ++i)
            worst = std::max(worst, int(std::lround(std::abs(end + share * (base[i] - end) - value[i]))));
        if (worst <= 3)
            return true;
    }
    return false;
}

QString withoutComments(QString sheet)
{
    return sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                           QRegularExpression::DotMatchesEverythingOption));
}

// "selector: declaration" for every declaration of the sheet that holds a
// literal colour of the default brand's family.
QStringList brandLiterals(const QString &sheet)
{
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    static const QRegularExpression literal(
        QStringLiteral("#[0-9a-fA-F]{3,8}\\b|rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)[^)]*\\)"));
    QStringList found;
    auto rules = rule.globalMatch(withoutComments(sheet));
    while (rules.hasNext()) {
        const QRegularExpressionMatch match = rules.next();
        const QString selector = match.captured(1).simplified();
        for (const QString &declaration : match.captured(2).split(QLatin1Char(';'))) {
            auto colours = literal.globalMatch(declaration);
            while (colours.hasNext()) {
                const QRegularExpressionMatch colour = colours.next();
                const QColor value = colour.captured(1).isEmpty()
                        ? QColor(colour.captured(0))
                        : QColor(colour.captured(1).toInt(), colour.captured(2).toInt(), colour.captured(3).toInt());
                if (value.isValid() && isDefaultBrandTintOrShade(value))
                    found << QStringLiteral("%1 { %2 }").arg(selector, declaration.simplified());
            }
        }
    }
    return found;
}

} // namespace

class TestBrandRecolour : public QObject
{
    Q_OBJECT
private slots:
    void recognisesTheDefaultBrandsFamily_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("brandDerived");
        QTest::newRow("brand") << "#E72528" << true;
        QTest::newRow("hover tint") << "#ec5153" << true;
        QTest::newRow("pressed shade") << "#b81d20" << true;
        QTest::newRow("press overlay") << "#d02124" << true;
        QTest::newRow("disabled tint") << "#f5a8a9" << true;
        QTest::newRow("light chip tint") << "#fdeaea" << true;
        QTest::newRow("white") << "#ffffff" << false;
        QTest::newRow("black") << "#000000" << false;
        QTest::newRow("neutral grey") << "#f5f5f5" << false;
        QTest::newRow("text grey") << "#333333" << false;
        QTest::newRow("danger") << "#F5222D" << false;
        QTest::newRow("warning") << "#FA8C16" << false;
        QTest::newRow("second brand") << "#0aa36b" << false;
    }
    void recognisesTheDefaultBrandsFamily()
    {
        QFETCH(QString, colour);
        QFETCH(bool, brandDerived);
        QCOMPARE(isDefaultBrandTintOrShade(QColor(colour)), brandDerived);
    }

    void noRuleKeepsTheDefaultBrandAfterARecolour()
    {
        QString sheet;
        QVERIFY(Tovalin::InitResourceWithMark(Tovalin::Test::sampleBundlePath(),
                                              {{Tovalin::STYLE_BRAND, QColor(QStringLiteral("#0aa36b"))}}, sheet,
                                              false));
        QVERIFY(sheet.contains(QLatin1String("Tovalin--CSwitchControl")));
        // Palette words are the theme's; what a brand change cannot reach is
        // a literal written in the sheets themselves.
        const QStringList left = brandLiterals(sheet);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("rules still in the default brand:\n")
                                            + left.join(QLatin1Char('\n'))));
        // The palette words do turn into the second brand's colours.
        const QString recoloured = Tovalin::TransStyleSheetMark(sheet, true);
        QVERIFY(recoloured.contains(QLatin1String("#ff0aa36b"), Qt::CaseInsensitive)
                || recoloured.contains(QLatin1String("#0aa36b"), Qt::CaseInsensitive));
        Tovalin::UninitResource();
    }
};

QTEST_MAIN(TestBrandRecolour)
#include "tst_brandrecolour.moc"
