/*
 * Holds one table row per locale and derives the parallel public lists from it, so one index
 * selects matching entries in all of them. The getters look up the GUI locale's name in the name
 * list and read the same position of a format list, or return the default. The lists are globals
 * filled at run time, so the getters must not be called before this file's globals are
 * initialised.
 */
#include "foundation/LocaleFormat.h"

#include "foundation/Initialization.h"

namespace Tovalin {

namespace {

struct LocaleFormats
{
    const char *name;
    const char *date;
    const char *time;
};

// A row's place here becomes its index in each public list. Names are compared whole with
// QLocale::name(), so they need its form of language, underscore and territory.
const LocaleFormats kLocales[] = {
    {"zh_CN", "yyyy/M/d", "H:mm:ss"},     {"zh_HK", "d/M/yyyy", "H:mm:ss"},
    {"en_US", "M/d/yyyy", "h:mm:ss AP"},  {"en_GB", "dd/MM/yyyy", "HH:mm:ss"},
    {"en_CA", "dd/MM/yyyy", "h:mm:ss AP"}, {"en_IE", "dd/MM/yyyy", "HH:mm:ss"},
    {"af_ZA", "yyyy/MM/dd", "hh:mm:ss AP"}, {"ar_SA", "dd/MM/yy", "hh:mm:ss AP"},
    {"az_AZ", "dd.MM.yyyy", "H:mm:ss"},   {"bg_BG", "d.M.yyyy", "HH:mm:ss"},
    {"bn_BD", "dd-MM-yy", "HH.mm.ss"},    {"cs_CZ", "d.M.yyyy", "H:mm:ss"},
    {"da_DK", "dd-MM-yyyy", "HH:mm:ss"},  {"de_DE", "dd.MM.yyyy", "HH:mm:ss"},
    {"es_ES", "dd/MM/yyyy", "H:mm:ss"},   {"el_GR", "d/M/yyyy", "h:mm:ss AP"},
    {"fa_IR", "MM/dd/yyyy", "hh:mm:ss AP"}, {"fi_FI", "d.M.yyyy", "H:mm:ss"},
    {"fil_PH", "M/d/yyyy", "h:mm:ss AP"}, {"fr_FR", "dd/MM/yyyy", "HH:mm:ss"},
    {"hi_IN", "dd-MM-yyyy", "HH:mm:ss"},  {"hr_HR", "d.M.yyyy.", "H:mm:ss"},
    {"hu_HU", "yyyy.MM.dd", "H:mm:ss"},   {"id_ID", "dd/MM/yyyy", "H:mm:ss"},
    {"it_IT", "dd/MM/yyyy", "HH:mm:ss"},  {"ja_JP", "yyyy/MM/dd", "H:mm:ss"},
    {"ko_KR", "yyyy-MM-dd", "AP h:mm:ss"}, {"nl_NL", "d-M-yyyy", "H:mm:ss"},
    {"pl_PL", "yyyy-MM-dd", "HH:mm:ss"},  {"pt_PT", "dd-MM-yyyy", "HH:mm:ss"},
    {"ro_RO", "dd.MM.yyyy", "HH:mm:ss"},  {"ru_RU", "dd.MM.yyyy", "H:mm:ss"},
    {"sr_RS", "d.M.yyyy", "H:mm:ss"},     {"sv_SE", "yyyy-MM-dd", "HH:mm:ss"},
    {"th_TH", "d/M/yyyy", "H:mm:ss"},     {"tr_TR", "dd.MM.yyyy", "HH:mm:ss"},
    {"uz_UZ", "dd/MM yyyy", "HH:mm:ss"},  {"vi_VN", "dd/MM/yyyy", "h:mm:ss AP"},
    {"he_IL", "dd/MM/yyyy", "HH:mm:ss"},
};

enum class Column { Name, Date, Time, DateTime };

// Adds exactly one entry per table row, which keeps the lists equal in length and order. For the
// en_US row, DateTime gives "M/d/yyyy h:mm:ss AP".
QStringList column(Column which)
{
    QStringList list;
    for (const LocaleFormats &locale : kLocales) {
        switch (which) {
        case Column::Name: list << QLatin1String(locale.name); break;
        case Column::Date: list << QLatin1String(locale.date); break;
        case Column::Time: list << QLatin1String(locale.time); break;
        case Column::DateTime:
            list << QLatin1String(locale.date) + QLatin1Char(' ') + QLatin1String(locale.time);
            break;
        }
    }
    return list;
}

// Only an exact name matches: de_AT is not in the table and gets the fallback, although de_DE is
// there.
QString lookup(const QStringList &formats, const QString &fallback)
{
    const int index = LOCALE_NAMES.indexOf(GetGuiLocale().name());
    // indexOf returns -1 for an unknown locale; the upper bound keeps at() within a list shorter
    // than LOCALE_NAMES.
    if (index < 0 || index >= formats.size())
        return fallback;
    return formats.at(index);
}

} // namespace

const QStringList LOCALE_NAMES = column(Column::Name);
const QStringList LOCALE_DATE_FORMATS = column(Column::Date);
const QStringList LOCALE_TIME_FORMATS = column(Column::Time);
const QStringList LOCALE_DATETIME_FORMATS = column(Column::DateTime);

const QString DEFAULT_DATE_FORMAT = QStringLiteral("yyyy/MM/dd");
const QString DEFAULT_TIME_FORMAT = QStringLiteral("HH:mm:ss");
// Gives "yyyy/MM/dd HH:mm:ss". It must stay below the two constants it joins, since globals of one
// file are initialised in order of definition.
const QString DEFAULT_DATETIME_FORMAT = DEFAULT_DATE_FORMAT + QLatin1Char(' ') + DEFAULT_TIME_FORMAT;

QString GetLocaleDateFormat()
{
    return lookup(LOCALE_DATE_FORMATS, DEFAULT_DATE_FORMAT);
}

QString GetLocaleTimeFormat()
{
    return lookup(LOCALE_TIME_FORMATS, DEFAULT_TIME_FORMAT);
}

QString GetLocaleDateTimeFormat()
{
    return lookup(LOCALE_DATETIME_FORMATS, DEFAULT_DATETIME_FORMAT);
}

} // namespace Tovalin
