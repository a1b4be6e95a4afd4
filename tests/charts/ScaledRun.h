/*
 * Gives pixel tests a main that covers two screen ratios from one binary, and a helper that reads
 * grabbed images in logical coordinates. The second pass is a child process because Qt reads the
 * scale factor when the application starts.
 */
#pragma once

// A main for pixel tests: runs the tests at the screen's own ratio, then
// runs this same binary once more at device pixel ratio 2.
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

// The pixel at logical (x, y) of a grab, whatever its ratio.
inline QColor pixelAt(const QImage &image, qreal x, qreal y)
{
    // A grab at ratio 2 has twice the pixels each way, so logical (10.5, 4) reads pixel (21, 8).
    // Fractions left after scaling are cut off, not rounded.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

// The child finds QT_SCALE_FACTOR set and so doesn't start another one; a caller who sets it also
// gets a single pass. A failed first pass skips the second. A child that can't start, crashes or
// runs past four minutes counts as result 1, otherwise its exit code is returned. The inner block
// destroys the application before main returns.
#define TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestObject)                                        \
    int main(int argc, char *argv[])                                                       \
    {                                                                                      \
        int result = 0;                                                                    \
        {                                                                                  \
            QApplication app(argc, argv);                                                  \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                       \
            TestObject test;                                                               \
            QTEST_SET_MAIN_SOURCE_PATH                                                     \
            result = QTest::qExec(&test, argc, argv);                                      \
            if (result == 0 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {           \
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();        \
                env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));        \
                QProcess again;                                                            \
                again.setProcessEnvironment(env);                                          \
                again.setProcessChannelMode(QProcess::ForwardedChannels);                  \
                again.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1)); \
                if (!again.waitForFinished(240000) || again.exitStatus() != QProcess::NormalExit) \
                    result = 1;                                                            \
                else                                                                       \
                    result = again.exitCode();                                             \
            }                                                                              \
        }                                                                                  \
        return result;                                                                     \
    }
