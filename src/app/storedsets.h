#pragma once
// The stored data sets as the input tab meets them: the set the list names loaded into the fields, the
// typed values stored under a name (asking before a stored set is replaced, and offering a reload or a
// new name when another engineer changed or deleted the set on the server since it was loaded here),
// and the list of names.

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "dataaccess.h"

class DataSource;
class MessageService;
class TabVvod;

class StoredSets {
    // Its texts are the window's (they were written for it and are translated under its name).
    Q_DECLARE_TR_FUNCTIONS(TFormGlavn)
public:
    StoredSets(DataAccess& data, TabVvod& input, const DataSource& source,
               std::function<MessageService&()> messages);

    /// Loads the set the list names into the fields. When it cannot be read the user is told and the
    /// list names again the set whose values the fields still hold.
    void load();
    /// Stores the typed values under `model` (asks before replacing a stored set; a set changed or
    /// deleted on the server since it was loaded offers a reload or a new name). `listShowsSaved`: the
    /// list names the saved set afterwards (the values saved under a new name in place of the loaded).
    void save(const QString& model, bool listShowsSaved = false);
    /// The list filled with the stored names (read again first when `reread`), in name order, with
    /// `editText` as its text (no load runs).
    void fillList(const QString& editText, bool reread);

private:
    /// Asks whether the typed values replace the stored set `model`.
    bool askReplace(const QString& model);
    /// The set changed or deleted on the server since it was loaded: the user reloads it, gives a new
    /// name for the typed values, or cancels. Returns the new name; a null QString otherwise.
    QString resolveConflict(const QString& model, DataAccess::SinceLoad since);

    DataAccess& m_data;
    TabVvod& m_input;
    const DataSource& m_source;
    std::function<MessageService&()> m_messages;
};
