#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/records/LoadedRecords.h"
#include "data/records/OrderedMap.h"
#include "data/records/RecordCodec.h"
#include "data/records/RecordFile.h"
#include "data/records/Saturate.h"
#include "data/records/SaveManager.h"
#include "data/records/UniqueList.h"
#include "engine/system/RunLocal.h"
#include "framework/TimeUtil.h"

namespace qingya {

/// Holds the one record of type `T` and keeps its file up to date. Each record has a static manager derived
/// from this, whose operations change the fields, ask for a save and then broadcast the record's event.
///
/// Read a record as `SignDataManager::Data().signDay`, and change it through its manager. Times in records
/// are whole seconds since 1970 UTC, with 0 for never.
template <class T>
class DataManagerBase {
 public:
  /// The record, loaded on first access. It keeps its address for the whole run, also through `Reset`.
  static T& Data() {
    if (!Stored()) Load();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Load leaves a record, the file's or a fresh one.
    return *Stored();
  }

  /// Whether the record is in memory, read from its file or fresh; it is read on first access.
  static bool IsLoaded() { return Stored().has_value(); }

  /// Writes the record with the next batch.
  static void Queue() { SaveManager::Queue(&Encode); }

  /// Writes the record at once, with whatever the pending batch holds; when that fails, the next batch tries
  /// again.
  static void WriteNow() { SaveManager::WriteNow(&Encode); }

  /// Brings the record into the game's ranges again, once the sheets that set them are loaded. A record that
  /// this corrects is written with the next batch. `LoadedRecords::KeepInRange` does it for every record.
  static void KeepInRange()
    requires requires(T& record) { record.KeepInRange(); }
  {
    if (BringIntoRange()) Queue();
  }

  /// Starts over with a fresh record, written at once.
  static void Reset() {
    Stored() = T();
    WriteNow();
  }

  /// The seconds since the stamp in a field; a stamp later than now is moved back to now first, and saved
  /// (`TimeUtil::SecondsSince`).
  static std::int64_t SecondsSince(std::int64_t T::*time) {
    return TimeUtil::SecondsSince(Data().*time, [time](std::int64_t now) { Set(time, now); });
  }

 protected:
  // The changes that managers are made of. Each asks for a save; those that give a bool do so only when it is
  // true.

  template <class Field>
  static void Set(Field T::*field, std::type_identity_t<Field> value) {
    Data().*field = std::move(value);
    Queue();
  }

  static void Add(int T::*total, int amount) {
    AddSaturating(Data().*total, amount);
    Queue();
  }

  static void Add(OrderedMap<int, int> T::*totals, int key, int amount) {
    AddSaturating((Data().*totals)[key], amount);
    Queue();
  }

  /// Sets a field to the present time.
  static void Stamp(std::int64_t T::*time) { Set(time, TimeUtil::GetTimeStamp()); }

  /// False when the field already holds the value.
  template <class Field>
  static bool Update(Field& field, Field value) {
    if (field == value) return false;
    field = value;
    Queue();
    return true;
  }

  /// False when the value falls short of the maximum.
  static bool Raise(int T::*maximum, int value) {
    if (value < Data().*maximum) return false;
    Set(maximum, value);
    return true;
  }

  /// False when the list already holds the value.
  template <class Value>
  static bool AddToSet(std::vector<Value> T::*list, const Value& value) {
    if (!AddUnique(Data().*list, value)) return false;
    Queue();
    return true;
  }

 private:
  struct Slot {
    std::optional<T> record;
  };

  static std::optional<T>& Stored() { return RunLocal<Slot>().record; }

  /// Whether a record whose numbers have a range of their own in the game had to be brought into it.
  static bool BringIntoRange() {
    if constexpr (requires(T& record) { record.KeepInRange(); }) {
      T& record = Data();
      const std::string before = RecordCodec<T>::Encode(record);
      record.KeepInRange();
      return RecordCodec<T>::Encode(record) != before;
    }
    return false;
  }

  /// Every way that a record comes into memory goes through here, at launch or first in play. Whatever
  /// loading corrects is written with the next batch, so that the file holds what play goes on from.
  static void Load() {
    if constexpr (requires(T& record) { record.KeepInRange(); }) LoadedRecords::Add(&KeepInRange);
    bool isCorrected = false;
    const auto decode = [&isCorrected](std::string_view text) {
      Stored() = RecordCodec<T>::Decode(text, isCorrected);
      isCorrected = BringIntoRange() || isCorrected;
    };
    const RecordFile::Found found = RecordFile::Read(T::kRecordName, decode);
    if (found == RecordFile::Found::Record) {
      if (isCorrected) Queue();
      return;
    }
    Stored() = T();  // a file that could not be read is left as it is
    if (found == RecordFile::Found::Unreachable) return;
    // Written alone: the fresh record holds no part of a pending change, and writing that now could split it.
    if (const std::error_code failure = RecordFile::Write({Encode()})) Queue();
  }

  static RecordFile::Text Encode() { return {T::kRecordName, RecordCodec<T>::Encode(Data())}; }
};

}  // namespace qingya
