// Renders one text score to a WAV file. The build runs it for every score in assets/audio/.

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Mixdown.h"

int main(int argc, char** argv) {
  using namespace qingya::synth;
  if (argc != 3) {
    std::cerr << "usage: synth SCORE WAV\n";
    return 2;
  }
  try {
    std::ifstream text(argv[1]);
    if (!text) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const Stereo sound = Render(ReadScore(text, argv[1]));
    std::ofstream wave(argv[2], std::ios::binary);
    WriteWave(sound, wave);
    if (!wave.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::runtime_error& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
  }
}
