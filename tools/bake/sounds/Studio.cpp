/*
 * Turns text descriptions into samples, and samples into an MP3, by running command-line programs
 * in a scratch folder of its own. Sound goes out as in.raw and comes back as out.raw, with `run`
 * starting the programs and `runSox` adding the format and the checks that SoX needs. The file
 * names are fixed, so two calls on one studio must not overlap, even though the methods are const.
 * Each step relies on the files that the step before it has left in the folder.
 */
#include "tools/bake/sounds/Studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

const std::string kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Has to stand above kRawFormat, which is built from it: strings at file level are initialised in
// the order they are written.
const std::string kRate = std::to_string(kSampleRate);

// Samples go to and from the programs through files of this form.
const std::string kRawFormat = "-t f32 -c 2 -r " + kRate;

// SoX reckons in whole numbers, so a resonant filter or an echo needs room above the signal.
constexpr float kPeakForSox = 0.1f;

// Splits at white space and knows no quotes, so no single argument of a command may hold a space.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// A file that is missing or empty gives an empty string, not an error.
std::string contentsOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

// Without a line break, `find` gives npos and `substr` stops at the end of the text, so the last
// line works too.
std::string lineAt(const std::string& text, size_t start) {
  return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

// mkdtemp writes the real name over the X's in place, so `pattern` names the new folder
// afterwards.
Studio::Studio() {
  std::string pattern = fs::temp_directory_path() / "velunia-sounds-XXXXXX";
  if (!mkdtemp(pattern.data())) throw BadSource(pattern, std::strerror(errno));
  folder_ = pattern;
}

// The overload with an error code keeps a failed removal from throwing out of the destructor.
Studio::~Studio() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

Samples Studio::synthesise(const std::string& description) const {
  // With no length in front SoX would go on until the disk is full.
  double seconds = 0;
  // "2.5 sine 440" gives 2.5. Text that starts with no number leaves 0 and is refused below.
  std::istringstream(description) >> seconds;
  if (seconds <= 0) throw BadSource("synth", "does not start with a length in seconds");
  return runSox("-c 1 -r " + kRate + " -n", "synth " + description);
}

Samples Studio::process(Samples samples, const std::string& effects) const {
  // A peak of 0.5 is scaled by 0.2. Silence is left alone, as its peak of 0 cannot be divided by.
  // The old level is not restored: SoundBaker measures each layer afterwards and sets its loudness
  // anew.
  if (const float highest = peak(samples); highest > 0) amplify(samples, kPeakForSox / highest);
  writeSamples(samples);
  // Behind a first effect, SoX takes no word for the name of a file.
  return runSox(kRawFormat + " in.raw", "gain 0 " + effects);
}

// Goes from ABC to MIDI to raw floats, the last in the same layout that SoX is told to write, so
// `readSamples` serves both.
Samples Studio::play(const std::string& abcTune) const {
  write("tune.abc", abcTune);
  const std::string report = run(words("abc2midi tune.abc -o tune.mid"));
  // It reports success whatever it met, even a bar of the wrong length.
  for (const char* complaint : {"Error", "Warning"}) {
    // An "Error" anywhere is reported ahead of an earlier "Warning", because the whole report is
    // searched for one word at a time.
    if (const size_t start = report.find(complaint); start != std::string::npos) {
      throw BadSource("abc2midi", lineAt(report, start));
    }
  }

  write("no.settings", "");  // in place of the user's own
  run(words(
      "fluidsynth -niq -f no.settings -C 0 -o synth.dynamic-sample-loading=1 -T raw -O float -F out.raw -r " +
      kRate + " " + kSoundFont + " tune.mid"));
  return readSamples();
}

// Writes one script for all the lines, then reads one wave file for each. Result i belongs to line
// i, which SoundBaker relies on to match speech to recipe.
std::vector<Samples> Studio::speak(const std::vector<Line>& lines) const {
  if (lines.empty()) return {};
  const auto waveFile = [](size_t index) { return "line" + std::to_string(index) + ".wav"; };

  std::ostringstream script;
  // `plain` keeps the voice's own settings, so each line's pace is put in front of those and not
  // on top of the pace before it.
  script << "(voice_cmu_us_slt_arctic_hts)\n(set! plain hts_engine_params)\n";
  for (size_t i = 0; i < lines.size(); ++i) {
    // std::quoted escapes quotes and backslashes, so any text stays a single Scheme string.
    script << "(set! hts_engine_params (cons '(\"-r\" " << lines[i].pace << ") plain))\n"
           << "(utt.save.wave (utt.synth (Utterance Text " << std::quoted(lines[i].text) << ")) "
           << std::quoted(waveFile(i)) << " 'riff)\n";
  }
  write("lines.scm", script.str());
  run(words("festival --heap 1000000 --batch lines.scm"));

  std::vector<Samples> spoken;
  // Six decibels down is about half the amplitude, which leaves room for overshoot when the wave
  // is converted to the common rate.
  for (size_t i = 0; i < lines.size(); ++i) spoken.push_back(runSox(waveFile(i), "gain -6"));
  return spoken;
}

std::string Studio::encodeMp3(const Samples& samples, bool stereo) const {
  writeSamples(samples);
  // -R and -D keep chance out of the step down to 16 bits, so equal samples give equal bytes.
  run(words("sox -R -D " + kRawFormat + " in.raw -b 16 -c " + (stereo ? "2" : "1") + " out.wav"));
  run(words("lame --quiet --noreplaygain -V 2 --resample " + kRate + " out.wav out.mp3"));
  return contentsOf(folder_ / "out.mp3");
}

// Takes the words by value because posix_spawnp wants pointers to writable characters. The vector
// must not change once those pointers are taken.
std::string Studio::run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added: the folder is changed first, so that "log" is
  // created inside it.
  posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Both streams share one open file, so complaints and ordinary output land in the log without
  // overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // The error is the return value here, not errno.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw BadSource(command[0], std::string("cannot be run: ") + std::strerror(error));

  int status = 0;
  // Zero means a normal exit with code 0; death by a signal gives another status and so counts as
  // failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string log = contentsOf(folder_ / "log");
  if (!succeeded) throw BadSource(command[0], log.empty() ? "failed" : lineAt(log, 0));
  return log;
}

Samples Studio::runSox(const std::string& input, const std::string& effects) const {
  // -V1 silences everything but failures, so a good run prints nothing and any output at all can
  // be taken as a complaint.
  const std::string report = run(words("sox -R -V1 " + input + " " + kRawFormat + " out.raw " + effects));
  // When an effect fails half way, SoX says so but reports success.
  if (!report.empty()) throw BadSource("sox", lineAt(report, 0));
  return readSamples();
}

void Studio::write(const std::string& name, std::string_view bytes) const {
  // The flush forces the bytes out before the test, so a full disk is noticed here and not by the
  // program that reads the file.
  if (!(std::ofstream(folder_ / name, std::ios::binary) << bytes << std::flush)) {
    throw BadSource((folder_ / name).string(), "cannot be written");
  }
}

void Studio::writeSamples(const Samples& samples) const {
  // Hands over the frames as they lie in memory, left then right, 8 bytes each: one second is
  // 44100 * 8 = 352800 bytes.
  write("in.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(SampleFrame)});
}

Samples Studio::readSamples() const {
  const fs::path file = folder_ / "out.raw";
  Samples samples(fs::file_size(file) / sizeof(SampleFrame));
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(SampleFrame)));
  // With the old output gone, a later program that writes nothing makes `file_size` throw instead
  // of passing off this sound as its own.
  fs::remove(file);
  return samples;
}

}  // namespace bake
