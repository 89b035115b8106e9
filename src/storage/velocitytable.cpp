#include "velocitytable.h"

#include "database.h"
#include "recordset.h"

VelocityExtremes ReplaceVelocityTable(Database& db, RecordSet& aggregates,
                                      const std::vector<VelocityRow>& rows)
{
    std::vector<QVariantList> values;
    values.reserve(rows.size());
    for (const VelocityRow& row : rows)
        values.push_back({row.Alfa, row.W, row.Alfa2, row.E});
    auto aggregate = [&aggregates](const char* sql) {
        aggregates.close();
        aggregates.setSql(QString::fromLatin1(sql));
        aggregates.open();
        return aggregates.firstFieldAsFloat();
    };
    VelocityExtremes x;
    db.beginTransaction();
    try {
        db.exec(QStringLiteral("DELETE FROM Tab_WE"));
        db.execEach(QStringLiteral("INSERT INTO Tab_WE (Alfa, W, Alfa2, E) VALUES (?, ?, ?, ?)"), values);
        // Read before the commit: no other program's rows can come between the run and its extremes.
        x.Wmax = aggregate("SELECT MAX(W)  FROM Tab_WE");
        x.Wmin = aggregate("SELECT MIN(W)  FROM Tab_WE");
        x.Emax = aggregate("SELECT MAX(E)  FROM Tab_WE");
        x.Emin = aggregate("SELECT MIN(E)  FROM Tab_WE");
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    return x;
}

void CreateTempVelocityTable(Database& db)
{
    // The columns of the file's Tab_WE, written here rather than copied from the file, so that a
    // file with an odd definition cannot shape a table of the program's.
    db.exec(QStringLiteral("CREATE TEMP TABLE Tab_WE (ID INTEGER PRIMARY KEY AUTOINCREMENT, Alfa REAL, "
                           "Alfa2 REAL, W REAL, E REAL)"));
}
