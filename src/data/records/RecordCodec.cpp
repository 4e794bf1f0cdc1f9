/*
 * Turns records into JSON text and back, driven by the field list that each record declares.
 * Encode walks the record with Write and prints the result; Decode parses the text, starts from a
 * default record and lets Read fill in the fields that the text holds. Both recurse by the kind of
 * type: structs, nullable values, lists, pairs and plain values. A Reading travels along to carry
 * the path for the log and to report corrections, while input of the wrong kind throws out of
 * Decode.
 */
#include "data/records/RecordCodec.h"

#include <cmath>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "data/records/AccountRecords.h"
#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/PropData.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"
#include "engine/system/Log.h"

namespace qingya {
namespace {

using Json = nlohmann::ordered_json;

// True when T is an instance of the given template, as std::vector<int> is of std::vector. The
// specialisation below supplies the true case.
template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

// A struct counts as saved when it has kFieldNames, so declaring its fields is what makes it
// readable and writable here.
template <class T>
concept SavedStruct = requires { T::kFieldNames; };
template <class T>
concept Nullable = kIsA<T, std::optional> || kIsA<T, std::shared_ptr>;
/// A map is stored as its list of [key, value] pairs, which keeps its order.
template <class T>
concept List = kIsA<T, std::vector> || kIsA<T, std::deque> || kIsA<T, nlohmann::ordered_map>;

/// Removes the first name from a list such as "id, type, count".
std::string TakeName(std::string_view& names) {
  // From "id, type, count" this takes "id", then skips to index 4 and leaves "type, count". For
  // the last name both searches find nothing: substr takes the whole rest, and the min empties the
  // list instead of cutting past its end.
  std::string name(names.substr(0, names.find_first_of(", ")));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

// Names and fields are paired by position, so both must be declared in the same order. The comma
// fold runs from left to right, which TakeName relies on because each call shortens the list.
template <class T, class Visitor>
void ForEachField(T& value, const Visitor& visit) {
  std::string_view names = T::kFieldNames;
  std::apply([&](auto&... fields) { (visit(TakeName(names), fields), ...); }, value.Fields());
}

// Prints compactly on one line. Text that is not valid UTF-8 gets replacement characters, where
// the library's default would throw and lose the write.
std::string Print(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Require(bool isSound, const char* expected, const Json& found) {
  if (!isSound)
    throw std::runtime_error(std::string("expected ") + expected + ", found " + found.type_name());
}

// Picks the JSON form at compile time and recurses. The elements of an ordered map are pairs, so
// it leaves here as an array of two-element arrays.
template <class T>
Json Write(const T& value) {
  if constexpr (SavedStruct<T>) {
    Json object = Json::object();
    ForEachField(value, [&](const std::string& name, const auto& field) { object[name] = Write(field); });
    return object;
  } else if constexpr (Nullable<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (kIsA<T, std::pair>) {
    return Json::array({Write(value.first), Write(value.second)});
  } else {
    // Plain values convert implicitly; an enum becomes its number, so reordering an enum changes
    // what old saves mean.
    return value;
  }
}

/// Where a decode is: the path from the record to the field being read, for the log, as in
/// `GameData.knapsackData.knapsackCount`; and whether any number had to be brought into range.
struct Reading {
  std::string field;
  bool isCorrected = false;
};

/// The nearest that `T` holds to a whole number beyond its range; nothing for a number within it or not
/// whole.
template <class T>
std::optional<T> NearestBeyondRange(const Json& json) {
  using Limits = std::numeric_limits<T>;
  // This has to come first: is_number_integer is also true for unsigned numbers, and reading a
  // huge one as signed would turn it negative.
  if (json.is_number_unsigned()) {
    if (std::in_range<T>(json.get<std::uint64_t>())) return std::nullopt;
    return Limits::max();
  }
  if (json.is_number_integer()) {
    const std::int64_t number = json.get<std::int64_t>();
    if (std::in_range<T>(number)) return std::nullopt;
    return number < 0 ? Limits::min() : Limits::max();
  }
  // A number too long for 64 bits was read as a fraction.
  const double number = json.is_number_float() ? json.get<double>() : 0.5;
  if (std::trunc(number) != number) return std::nullopt;
  if (number < static_cast<double>(Limits::min())) return Limits::min();
  if (number > static_cast<double>(Limits::max())) return Limits::max();
  return std::nullopt;
}

/// A whole number beyond what the field holds (an edited save) becomes the nearest it can hold, and the rest
/// of the record is kept.
template <class T>
T ReadInteger(const Json& json, Reading& reading) {
  // For an int field, 3000000000 is read as 2147483647.
  if (const std::optional<T> nearest = NearestBeyondRange<T>(json)) {
    Log::Warning("存档数值超出范围，取{}:{}={}", +*nearest, reading.field, Print(json));
    reading.isCorrected = true;
    return *nearest;
  }
  // Fractions within range end here, and so does 5.0, because it is stored as a floating-point
  // number. The exception gives up the whole record, not just this field.
  Require(json.is_number_integer(), "a whole number", json);
  return json.get<T>();
}

template <class T>
void Read(const Json& json, T& value, Reading& reading) {
  // A null leaves the value as it was, as a missing member does: a knapsack without its count
  // keeps the default of 30, and a new list entry of pointer type stays empty.
  if (json.is_null()) return;
  if constexpr (SavedStruct<T>) {
    Require(json.is_object(), "an object", json);
    // The path is cut back to this length before each field, so that siblings do not pile up in
    // it, and once more after the last.
    const std::size_t parent = reading.field.size();
    ForEachField(value, [&](const std::string& name, auto& field) {
      reading.field.resize(parent);
      reading.field += "." + name;
      if (const auto member = json.find(name); member != json.end()) Read(*member, field, reading);
    });
    reading.field.resize(parent);
    // An empty entry that a list of this record must not hold is dropped, and the record written without it.
    if constexpr (requires { value.DropEmptyEntries(); }) {
      if (value.DropEmptyEntries()) reading.isCorrected = true;
    }
  } else if constexpr (kIsA<T, std::optional>) {
    Read(json, value.emplace(), reading);
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    value = std::make_shared<typename T::element_type>();
    Read(json, *value, reading);
  } else if constexpr (List<T>) {
    Require(json.is_array(), "a list", json);
    // Defaults that the record was built with must not mix with the saved entries.
    value.clear();
    for (const Json& element : json) {
      if constexpr (kIsA<T, nlohmann::ordered_map>) {
        typename T::key_type key{};
        // An entry that is no array or is too short makes `at` throw. A key that occurs twice
        // reaches the same value again, so the later entry is read over the earlier one.
        Read(element.at(0), key, reading);
        Read(element.at(1), value[key], reading);
      } else {
        Read(element, value.emplace_back(), reading);
      }
    }
  } else if constexpr (std::is_enum_v<T>) {
    // The number is held to the underlying type, not to the named values, so code that uses the
    // enum can still meet an unnamed one.
    value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, reading));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    value = ReadInteger<T>(json, reading);
  } else {
    json.get_to(value);
  }
}

Json ParseObject(std::string_view text) {
  Json json = Json::parse(text);
  Require(json.is_object(), "an object", json);
  return json;
}

}  // namespace

template <class T>
std::string RecordCodec<T>::Encode(const T& record) {
  return Print(Write(record));
}

template <class T>
T RecordCodec<T>::Decode(std::string_view text) {
  bool isCorrected = false;
  return Decode(text, isCorrected);
}

template <class T>
T RecordCodec<T>::Decode(std::string_view text, bool& isCorrected) {
  T record;
  Reading reading{std::string(T::kRecordName)};
  Read(ParseObject(text), record, reading);
  // Adds to the caller's flag and does not clear it, so one flag can gather the result of several
  // decodes.
  isCorrected = isCorrected || reading.isCorrected;
  return record;
}

std::string ReadJsonMember(std::string_view json, const std::string& member) {
  // Malformed text gives a discarded value instead of an exception. Searching that, or anything
  // else that is not an object, finds nothing, so the answer is an empty string.
  const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  const auto value = object.find(member);
  if (value == object.end() || value->is_null()) return "";
  // A string comes back without its quotes, other values as JSON text.
  return value->is_string() ? value->get<std::string>() : Print(*value);
}

// The templates are defined in this source file, so a record type needs its own line here; without
// one, other files that use its codec fail to link.
template struct RecordCodec<AccountData>;
template struct RecordCodec<BoxData>;
template struct RecordCodec<DouYinData>;
template struct RecordCodec<DramaData>;
template struct RecordCodec<DramaRecordData>;
template struct RecordCodec<EggData>;
template struct RecordCodec<ExperienceData>;
template struct RecordCodec<ExperienceGameData>;
template struct RecordCodec<FateData>;
template struct RecordCodec<GameData>;
template struct RecordCodec<GameTask>;
template struct RecordCodec<GiftGode>;
template struct RecordCodec<GoldFingerData>;
template struct RecordCodec<GuideData>;
template struct RecordCodec<HandData>;
template struct RecordCodec<HistoryData>;
template struct RecordCodec<HistoryTaskData>;
template struct RecordCodec<KnapsackData>;
template struct RecordCodec<LifeData>;
template struct RecordCodec<NpcData>;
template struct RecordCodec<OptionsData>;
template struct RecordCodec<PlayerData>;
template struct RecordCodec<PropData>;
template struct RecordCodec<RineeData>;
template struct RecordCodec<RoleCreationData>;
template struct RecordCodec<SDKData>;
template struct RecordCodec<SignData>;
template struct RecordCodec<SystemData>;
template struct RecordCodec<TalentData>;
template struct RecordCodec<TimeTravelData>;
template struct RecordCodec<TrackEventData>;

}  // namespace qingya
