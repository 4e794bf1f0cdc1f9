#pragma once

#include <string>
#include <string_view>

namespace qingya {

/// Turns a record into JSON text and back. It is compiled once, in RecordCodec.cpp, for every record type.
template <class T>
struct RecordCodec {
  static std::string Encode(const T& record);

  /// A field that is missing or null keeps its default, and an unknown one is ignored. Anything else that
  /// does not fit the record throws.
  static T Decode(std::string_view text);
  /// The same, and sets `isCorrected` when a number beyond what its field holds was brought within it, or an
  /// empty entry was dropped from a list that holds none.
  static T Decode(std::string_view text, bool& isCorrected);
};

/// The text stored under `member` in a JSON object; empty when there is none.
std::string ReadJsonMember(std::string_view json, const std::string& member);

}  // namespace qingya
