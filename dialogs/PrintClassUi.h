// Internal header: not installed, not part of the library's interface.
#pragma once

class QGridLayout;
class QWidget;

namespace Tovalin {

class CTextEdit;

// The content of CPrintCaptureDialog: the report editor.
class PrintClassUi
{
public:
    void setupUi(QWidget *content);

    QGridLayout *gridLayout = nullptr;
    CTextEdit *m_pTextEdit = nullptr;
};

} // namespace Tovalin
