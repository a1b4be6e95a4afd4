/*
 * Keeps heap-allocated layout descriptions in a map keyed by split type and fills it from XML.
 * ReadAll() walks the children of an element, lets ReadConfig() fill a new description from each
 * matching one, and hands it to Insert(), which makes the table its owner. Replacing an entry,
 * clearing the table or destroying it deletes the descriptions concerned, so pointers handed out
 * earlier end with them.
 */
#include "videolayout/LayoutElementConfigTable.h"

#include "videolayout/GenericDS.h"

namespace Tovalin {

namespace {

const QString kElementConfig = QStringLiteral("ElementConfig");

// The lookup covers all descendants, not just direct children, so the first element of that name
// in document order wins even when it is nested deeper.
QString childText(const CGenericDS &element, const QString &name)
{
    return element.GetChildByName(name).GetValue();
}

} // namespace

CLayoutElementConfigTable::CLayoutElementConfigTable() = default;

CLayoutElementConfigTable::~CLayoutElementConfigTable() { Clear(); }

void CLayoutElementConfigTable::Insert(CLayoutElementConfig *config)
{
    if (!config)
        return;
    // take() gives null for a split type not yet stored, and deleting null does nothing.
    delete m_configs.take(config->GetLayoutSplitType());
    // The key is read once, here; changing the split type of a stored description later does not
    // move it to another key.
    m_configs.insert(config->GetLayoutSplitType(), config);
}

CLayoutElementConfig *CLayoutElementConfigTable::Find(struSplitTypeData::SplitType type) const
{
    return m_configs.value(type, nullptr);
}

void CLayoutElementConfigTable::Clear()
{
    // This frees the descriptions but leaves their pointers in the map, so the map has to be
    // cleared right after.
    qDeleteAll(m_configs);
    m_configs.clear();
}

bool CLayoutElementConfigTable::IsEmpty() const { return m_configs.isEmpty(); }
int CLayoutElementConfigTable::Count() const { return m_configs.size(); }
QList<CLayoutElementConfig *> CLayoutElementConfigTable::Configs() const { return m_configs.values(); }

QList<struSplitTypeData::SplitType> CLayoutElementConfigTable::SplitTypes() const
{
    QList<struSplitTypeData::SplitType> types;
    // The map iterates in ascending key order, so this list matches Configs() position by
    // position.
    for (auto it = m_configs.cbegin(); it != m_configs.cend(); ++it)
        types.append(struSplitTypeData::SplitType(it.key()));
    return types;
}

void CLayoutElementConfigTable::Swap(CLayoutElementConfigTable &other) { m_configs.swap(other.m_configs); }

// Entries already in the table stay unless a description with the same split type is read.
void CLayoutElementConfigTable::ReadAll(const CGenericDS &root)
{
    for (CGenericDS child = root.GetChild(0); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetName() != kElementConfig)
            continue;
        auto *config = new CLayoutElementConfig;
        ReadConfig(child, *config);
        // Insertion must follow reading, because the split type read from the element decides the
        // key.
        Insert(config);
    }
}

void CLayoutElementConfigTable::ReadConfig(const CGenericDS &element, CLayoutElementConfig &out)
{
    out = CLayoutElementConfig();
    out.SetLayoutName(childText(element, QStringLiteral("Name")));
    // Text that is not a decimal integer converts to 0, so descriptions with unreadable types
    // share key 0 and the last one stays.
    out.SetLayoutSplitType(struSplitTypeData::SplitType(childText(element, QStringLiteral("Type")).toInt(nullptr, 10)));
    out.SetLayoutWndCount(childText(element, QStringLiteral("WndSize")).toInt(nullptr, 10));
    out.SetLayoutRowstretch(childText(element, QStringLiteral("RowStretch")));
    out.SetLayoutColumnstretch(childText(element, QStringLiteral("ColumnStretch")));
    const CGenericDS items = element.GetChildByName(QStringLiteral("ElementItems"));
    // Item names are not checked: every child element becomes a cell.
    for (CGenericDS item = items.GetChild(0); !item.IsNull(); item = item.GetNextSibling()) {
        struLayoutElementData cell;
        cell.type = item.GetAttribute(QStringLiteral("type"), QString());
        // A missing number attribute ends up as 0, not the struct's -1. A missing row thus means
        // row 0, while a missing span of 0 makes FitsGrid() fail.
        cell.id = item.GetAttribute(QStringLiteral("id")).toInt(nullptr, 10);
        cell.row = item.GetAttribute(QStringLiteral("row")).toInt(nullptr, 10);
        cell.column = item.GetAttribute(QStringLiteral("column")).toInt(nullptr, 10);
        cell.rowSpan = item.GetAttribute(QStringLiteral("rowSpan")).toInt(nullptr, 10);
        cell.columnSpan = item.GetAttribute(QStringLiteral("columnSpan")).toInt(nullptr, 10);
        out.AddElementItem(cell);
    }
}

} // namespace Tovalin
