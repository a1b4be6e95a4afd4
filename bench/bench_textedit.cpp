// Pasting a long Chinese text into a text edit limited in GB2312 bytes,
// beside a plain QTextEdit insert of the same text.
#include "BenchSupport.h"

#include "foundation/Initialization.h"
#include "widgets/TextEdit.h"

#include <QtCore/QTextCodec>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

namespace {

// Level-1 characters of GB2312 (two bytes each), over and over.
QString chineseText(QTextCodec *gb2312, int length)
{
    QByteArray bytes;
    for (int lead = 0xB0; lead <= 0xD7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            bytes.append(char(lead));
            bytes.append(char(trail));
        }
    }
    const QString block = gb2312->toUnicode(bytes);
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text.append(block.left(length - text.size()));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextCodec *gb2312 = QTextCodec::codecForName("GB2312");
    Tovalin::InitGuiTextCodec(gb2312);
    const QString text = chineseText(gb2312, 70000);

    const double plain = Bench::bestMs([&] {
        QTextEdit edit;
        edit.insertPlainText(text);
    });
    const double limited = Bench::bestMs([&] {
        Tovalin::CTextEdit edit;
        edit.SetMaxTextLength(65535);
        edit.insertPlainText(text);
    });
    {
        // The cut keeps as many two-byte characters as fit.
        Tovalin::CTextEdit edit;
        edit.SetMaxTextLength(65535);
        edit.insertPlainText(text);
        if (edit.toPlainText().size() != 32767) {
            std::fprintf(stderr, "bench_textedit: the limited edit holds %d characters\n", edit.toPlainText().size());
            return 1;
        }
    }
    Bench::report(QStringLiteral("textedit paste 70000 CJK, 65535-byte GB2312 limit"), limited,
                  QStringLiteral("QTextEdit::insertPlainText"), plain, 3.0);
    return 0;
}
