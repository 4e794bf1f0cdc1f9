/*
 * Turns the text of a score into players with timed notes. `ReadScore` hands each line to a
 * `ScoreReader`, which takes settings until the first `play` line and notes or further players
 * from then on, so tempo and key are fixed before any note is placed. A player's repeats are added
 * only once all its notes are known, at the next `play` line or in `Finish`. Faults are thrown as
 * std::invalid_argument from wherever they are found, and `ReadScore` adds the name and line
 * number.
 */
#include "Score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace qingya::synth {
namespace {

// In beats. Rounded lengths need it: three notes of 0.3333 add up to 0.9999, not 1.
constexpr double kBeatTolerance = 1e-3;
constexpr double kStrumSeconds = 0.022;
constexpr double kGraceSeconds = 0.07;
constexpr double kRollSeconds = 0.085;
constexpr float kAccentForce = 1.45f;
constexpr float kSoftForce = 0.55f;
constexpr double kLowestHertz = 25;
constexpr double kHighestHertz = 9000;
// Semitones above the first degree of a major scale. `HertzOfKey` uses the same steps for the
// letters C to B.
constexpr std::array kSemitonesOfDegree{0, 2, 4, 5, 7, 9, 11};

[[noreturn]] void Fail(const std::string& what, std::string_view word) {
  throw std::invalid_argument(what + " '" + std::string(word) + "'");
}

double Number(std::string_view word, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "4x" fails, and so does an empty word.
  if (error != std::errc() || end != word.data() + word.size()) Fail("not a number:", word);
  // Written as a negation so that "nan", which from_chars accepts, fails too.
  if (!(value >= least && value <= most)) Fail("out of range:", word);
  return value;
}

/// Removes `mark` and what follows it from `word`, and returns what followed.
std::string_view CutAfter(std::string_view& word, char mark) {
  const size_t at = word.find(mark);
  // A missing mark and a mark with nothing after it look the same to the caller.
  if (at == std::string_view::npos) return {};
  const std::string_view rest = word.substr(at + 1);
  word = word.substr(0, at);
  return rest;
}

bool CutSuffix(std::string_view& word, std::string_view suffix) {
  if (!word.ends_with(suffix)) return false;
  word.remove_suffix(suffix.size());
  return true;
}

double HertzOfKey(std::string_view word) {
  constexpr std::string_view kLetters = "CDEFGAB";
  if (word.size() < 2 || kLetters.find(word[0]) == std::string_view::npos) Fail("not a key:", word);
  const bool isFlat = word[1] == 'b';
  const double octave = Number(word.substr(isFlat ? 2 : 1), 1, 7);
  // Semitones from the A of the same octave, with A4 at 440 Hz. D4 gives 2 - 9 = -7, or about
  // 293.7 Hz; Bb3 gives 11 - 1 - 9 = 1, or about 233.1 Hz.
  const int aboveA = kSemitonesOfDegree[kLetters.find(word[0])] - (isFlat ? 1 : 0) - 9;
  return 440 * std::exp2(octave - 4 + aboveA / 12.0);
}

/// Reads a score line by line: first the settings, then each player with its notes.
class ScoreReader {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (!(words >> word)) return;
    if (word == "play") {
      StartPlayer(words);
    } else if (score.players.empty()) {
      std::string value;
      words >> value;
      ReadSetting(word, value);
    } else {
      do ReadWord(word);
      while (words >> word);
    }
  }

  // Can be called only once, as it moves the score out. Beats become seconds here, so `length` may
  // stand before `tempo` in the text.
  Score Finish() {
    if (score.players.empty()) Fail("the score has no line that starts with", "play");
    RepeatPlayer();
    score.seconds = Seconds(length);
    return std::move(score);
  }

 private:
  /// How the current player's notes are to be read, and how far they have got.
  struct Stave {
    // `step` is the length of a note that gives none. All but `repeat` and `octave` are in beats,
    // and `beat` counts from the player's own `start`, as do its bars.
    double step = 1;
    double octave = 0;
    double start = 0;
    int repeat = 1;
    double beat = 0;
  };

  double Seconds(double beats) const { return beats * 60 / tempo; }

  void ReadSetting(std::string_view name, std::string_view value) {
    if (name == "tempo")
      tempo = Number(value, 20, 400);
    else if (name == "key")
      keyHertz = HertzOfKey(value);
    else if (name == "bar")
      beatsPerBar = Number(value, 1, 16);
    else if (name == "length")
      length = Number(value, 0.01, 1000);
    else if (name == "loop")
      score.isLoop = true;
    else if (name == "reverb")
      score.reverb = static_cast<float>(Number(value, 0, 1));
    else if (name == "peak")
      score.peak = static_cast<float>(Number(value, 0.01, 0.9));
    else if (name == "loudness")
      score.loudness = static_cast<float>(Number(value, -40, -6));
    else
      Fail("unknown setting", name);
  }

  void StartPlayer(std::istream& words) {
    // 0 means not set yet, since the setting accepts nothing below 0.01.
    if (length == 0) Fail("the first player comes before the setting", "length");
    // Must come before `stave` is reset and the new player is added, as it works on the old stave
    // and the last player.
    if (!score.players.empty()) RepeatPlayer();
    stave = {};
    std::string word;
    words >> word;
    Player& player = score.players.emplace_back();
    player.instrument = FindInstrument(word);
    if (!player.instrument) Fail("unknown instrument", word);
    while (words >> word) {
      std::string_view name = word;
      const std::string_view value = CutAfter(name, '=');
      if (name == "level")
        player.level = static_cast<float>(Number(value, 0, 10));
      else if (name == "pan")
        player.pan = static_cast<float>(Number(value, -1, 1));
      else if (name == "step")
        stave.step = Number(value, 0.001, 64);
      else if (name == "octave")
        stave.octave = Number(value, -4, 4);
      else if (name == "start")
        stave.start = Number(value, 0, length);
      else if (name == "repeat")
        stave.repeat = static_cast<int>(Number(value, 1, 256));
      else
        Fail("unknown option", name);
    }
  }

  void RepeatPlayer() {
    // With start 2, 8 beats of notes and repeat 4, the length must be at least 34 beats. Rests
    // count as well.
    if (stave.start + stave.beat * stave.repeat > length + kBeatTolerance) {
      Fail("the player above runs past the", "length");
    }
    std::vector<Note>& notes = score.players.back().notes;
    // A copy, because `notes` grows and may move while the loop runs.
    const std::vector<Note> once = notes;
    for (int turn = 1; turn < stave.repeat; ++turn) {
      for (Note note : once) {
        note.start += Seconds(stave.beat * turn);
        notes.push_back(note);
      }
    }
  }

  void ReadWord(std::string_view word) {
    if (word == "|") {
      // The remainder is the distance to the nearest full bar, so 3.9999 and 4.0001 both pass in a
      // bar of 4.
      if (std::abs(std::remainder(stave.beat, beatsPerBar)) > kBeatTolerance)
        Fail("the bar is not full at", word);
      return;
    }
    const std::string_view beatsText = CutAfter(word, ':');
    const double beats = beatsText.empty() ? stave.step : Number(beatsText, 0.001, 64);
    // "0" is a rest: time passes but nothing is played.
    if (word != "0") AddChord(word, {.start = Seconds(stave.start + stave.beat), .seconds = Seconds(beats)});
    stave.beat += beats;
  }

  void AddChord(std::string_view word, Note note) {
    // The marks come off from the end, so they must be written in the order `~`, `?`, `!`, with
    // any `:` length after them, as in "1+3~!:2".
    if (CutSuffix(word, "!")) note.force = kAccentForce;
    if (CutSuffix(word, "?")) note.force = kSoftForce;
    const bool isRolled = CutSuffix(word, "~");
    if (const std::string_view main = CutAfter(word, '^'); !main.empty()) {
      // The grace note takes its time from the main note, at most half of it: a note of 0.1 s
      // splits into 0.05 s and 0.05 s, and the end stays where it was.
      const double grace = std::min(kGraceSeconds, note.seconds / 2);
      AddNote(word, {.start = note.start, .seconds = grace, .force = note.force * kSoftForce}, false);
      note.start += grace;
      note.seconds -= grace;
      word = main;
    }
    // The notes of a chord start 22 ms apart in the order written. The body runs at least once, so
    // a word with no note in it, such as ":2", reaches `Hertz` and is reported.
    do {
      const std::string_view higher = CutAfter(word, '+');
      AddNote(word, note, isRolled);
      note.start += kStrumSeconds;
      word = higher;
    } while (!word.empty());
  }

  void AddNote(std::string_view word, Note note, bool isRolled) {
    const std::string_view target = CutAfter(word, '>');
    note.hertz = Hertz(word);
    note.endHertz = target.empty() ? note.hertz : Hertz(target);
    // Rounded down, then stretched to fill the note: 0.5 s gives 5 strokes of 0.1 s.
    const int strokes = isRolled ? std::max(1, static_cast<int>(note.seconds / kRollSeconds)) : 1;
    note.seconds /= strokes;
    for (int stroke = 0; stroke < strokes; ++stroke) {
      score.players.back().notes.push_back(note);
      // Only after the first stroke, so the others share one softer force and do not fade away
      // step by step.
      if (stroke == 0) note.force *= kSoftForce;
      note.start += note.seconds;
    }
  }

  float Hertz(std::string_view word) const {
    // A pitch in hertz ignores the key and the player's octave.
    if (CutSuffix(word, "hz")) return static_cast<float>(Number(word, kLowestHertz, kHighestHertz));
    // Must come before the lookup below, as it keeps the index within the seven degrees.
    if (word.empty() || word[0] < '1' || word[0] > '7' ||
        word.find_first_not_of("',", 1) != std::string_view::npos) {
      Fail("not a note:", word);
    }
    const double octaves = stave.octave + std::ranges::count(word, '\'') - std::ranges::count(word, ',');
    // In the key of D4, "5'" is 7 semitones and one octave up, which is 880 Hz.
    const double hertz = keyHertz * std::exp2(octaves + kSemitonesOfDegree[word[0] - '1'] / 12.0);
    if (hertz < kLowestHertz || hertz > kHighestHertz) Fail("out of range:", word);
    return static_cast<float>(hertz);
  }

  Score score;
  Stave stave;
  double tempo = 60;
  double keyHertz = HertzOfKey("D4");
  double beatsPerBar = 4;
  double length = 0;
};

}  // namespace

Score ReadScore(std::istream& text, const std::string& name) {
  ScoreReader reader;
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(text, line);) {
      ++lineNumber;
      reader.ReadLine(line);
    }
    return reader.Finish();
  } catch (const std::invalid_argument& fault) {
    // `main` catches only std::runtime_error, which std::invalid_argument is not. Faults found in
    // `Finish` carry the number of the last line.
    throw std::runtime_error(name + ":" + std::to_string(lineNumber) + ": " + fault.what());
  }
}

}  // namespace qingya::synth
