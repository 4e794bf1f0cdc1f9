#pragma once

#include <string_view>
#include <tuple>

/// Ends a saved struct by naming its fields; reading and writing follow from this one list. The names are the
/// keys in the file, so renaming a field loses what players have stored in it.
///
/// The structured binding is there to stop the build when a field of the struct is missing from the list. Its
/// names are the fields' own, on purpose, so -Wshadow is silenced for that one line.
#define SAVED_FIELDS(...)                                                            \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__;                      \
  auto Fields() { return std::tie(__VA_ARGS__); }                                    \
  auto Fields() const { return std::tie(__VA_ARGS__); }                              \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wshadow\"") void \
  RequireEveryFieldListed() const {                                                  \
    [[maybe_unused]] const auto& [__VA_ARGS__] = *this;                              \
  }                                                                                  \
  _Pragma("GCC diagnostic pop")

/// `SAVED_FIELDS` for a struct that has a file of its own. List it in RecordCodec.cpp too.
#define SAVED_RECORD(Type, ...)                          \
  static constexpr std::string_view kRecordName = #Type; \
  SAVED_FIELDS(__VA_ARGS__)
