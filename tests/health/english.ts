<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>Tovalin::CModalTipDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Tovalin::CBaseDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>Tovalin::CCalendarTimeWidget</name>
    <message>
        <source>确定</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>Tovalin::CBeginEndCalendarWidget</name>
    <message>
        <source>开始时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End</translation>
    </message>
    <message>
        <source>结束时间不能早于开始时间</source>
        <translation>The end is before the start</translation>
    </message>
</context>
<context>
    <name>Tovalin::SingleDateEdit</name>
    <message>
        <source>请选择日期</source>
        <translation>Pick a date</translation>
    </message>
</context>
<context>
    <name>Tovalin::RangeDateEdit</name>
    <message>
        <source>开始日期</source>
        <translation>From</translation>
    </message>
    <message>
        <source>结束日期</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>Tovalin::CBasePagingCtrl</name>
    <message>
        <source>向前五页</source>
        <translation>Five pages back</translation>
    </message>
    <message>
        <source>向后五页</source>
        <translation>Five pages on</translation>
    </message>
</context>
<context>
    <name>Tovalin::CGoPagingCtrl</name>
    <message>
        <source>共%1条</source>
        <translation>%1 in all</translation>
    </message>
    <message>
        <source>%1 条/页</source>
        <translation>%1 a page</translation>
    </message>
    <message>
        <source>/%1页</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>Tovalin::CSearchComboBox</name>
    <message>
        <source>暂无结果</source>
        <translation>No results</translation>
    </message>
</context>
<context>
    <name>Tovalin::CMultiComboBox</name>
    <message>
        <source>全部</source>
        <translation>Everything</translation>
    </message>
</context>
<context>
    <name>Tovalin::CEditLabelWidget</name>
    <message>
        <source>新增标签</source>
        <translation>New tag</translation>
    </message>
</context>
<context>
    <name>Tovalin::CFancyTabBarPanel</name>
    <message>
        <source>全部</source>
        <translation>All tabs</translation>
    </message>
</context>
<context>
    <name>Tovalin::CUpLoadFrame</name>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>Monday</source>
        <translation>Mon</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Open Folder...</source>
        <translation>Show in folder</translation>
    </message>
</context>
<context>
    <name>Tovalin::CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Narrow down</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Empty the field</translation>
    </message>
</context>
<context>
    <name>Tovalin::CSearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>Tovalin::CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>BaseDialogBottomUi</name>
    <message>
        <source>Cancel</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>Tovalin::CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Fold</translation>
    </message>
</context>
<context>
    <name>Tovalin::CTimeSliderFilterPopup</name>
    <message>
        <source>Main Storage_</source>
        <translation>Main storage: </translation>
    </message>
</context>
<context>
    <name>Tovalin::CPageInfo</name>
    <message>
        <source>Next</source>
        <translation>Onwards</translation>
    </message>
</context>
</TS>
