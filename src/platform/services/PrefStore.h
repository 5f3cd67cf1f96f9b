#pragma once
// The player's saved progress: 32-bit integers and texts by key.
//
// Reads come from memory (everything is loaded when the store opens); writes take effect
// for reads at once and are gathered until the engine commits them, once per frame and at
// pause and quit, in one SQLite transaction. A crash loses at most the writes since the
// last commit and never leaves a broken store. Main thread only.
//
// A key holds either an integer or a text: writing one kind replaces the other. Reading
// the other kind gives the caller's default, except that a text which is exactly an
// integer ("5000") reads as that integer; each such read, and each write over a value that
// could not be read, is logged once.
#include <string>

class PrefStore {
 public:
  // The stored integer, or `def` when the key is missing or holds a text (other than one
  // that is exactly an integer).
  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  // The stored text, or `def` when the key is missing or holds an integer.
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  // True when the key holds a value of either kind.
  static bool HasKey(const std::string& key);
  // True when the key holds a text (false when missing or an integer).
  static bool HoldsText(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Engine side.

  // Opens (or creates) the store file and loads it. A file that is damaged or is not a
  // store of ours is renamed to "<path>.broken-<timestamp>" and a fresh store starts.
  // Only one copy of the game writes a store ("<path>.lock"). Returns false when this copy
  // cannot write it: the values are then read from the file where possible and the game
  // plays on them; a read-only folder or a full disk is tried again every few seconds and
  // at close, while a store that another copy holds is never written by this one. Either
  // way the player is told once on screen.
  static bool Open(const std::string& dbPath);
  // A fresh store without a file (tests).
  static void OpenInMemory();
  // Writes every change since the last commit in one transaction; does nothing when
  // nothing changed. A failed commit keeps the changes for the next one.
  static void Commit();
  // Commits and closes; afterwards the store is empty and lives in memory only.
  static void Close();
  // True while a store (file or in memory) is open.
  static bool isOpen();
  // True while changes cannot be written to the file (they are kept in memory).
  static bool readOnly();
  // Number of changes waiting for the next commit.
  static int pendingChanges();

 private:
  // Commit's work; `closing` tries a store that cannot be written once more at once.
  static void Save(bool closing);
};
