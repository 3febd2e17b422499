/*
 * Tracks pitch and attacks by passing samples through two buffers: take gathers blocks for the
 * resampler when the rate is low, and track gathers hops for aubio's onset and pitch detectors.
 * Every full hop adds one entry to hz, so a frame's index alone gives its time. trackPitch runs
 * several trackers over a long take and joins their results, which works because each starts where
 * the blocks and hops of an unbroken run would also begin afresh.
 */
#include "sound/practice/PitchTrack.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "sound/practice/AubioLibrary.h"

namespace swarodi {

namespace {
// At 11025 a high note's period is a dozen samples, too few for YIN to place within a few
// cents: slower takes are resampled to this rate, faster ones tracked as they are.
constexpr uint_t kTrackingRate = 22050;
constexpr double kWindowSeconds = 0.046;  // two periods of the lowest veena notes
constexpr double kHopSeconds = 0.010;
// Below this YIN's dip is too shallow to trust: breath, noise, a chord of drone and beats.
constexpr float kMinConfidence = 0.6f;
constexpr float kSilenceDb = -55.0f;
constexpr float kShortestGapMs = 50.0f;  // between two attacks
constexpr float kLowestHz = 50.0f;
constexpr float kHighestHz = 2500.0f;
// A rate whose ratio to the tracking rate needs longer steps is tracked as it is too.
constexpr uint_t kLongestResampleStep = 8192;
// Takes longer than this are split between threads, each piece begun this early.
constexpr double kShortestPieceSeconds = 30.0;
// The lead gives a later piece's detectors real sound to fill their windows with; its frames are
// thrown away when the pieces are joined.
constexpr double kPieceLeadSeconds = 1.0;
constexpr size_t kMostPieces = 4;
constexpr uint_t kFastestSinc = 2;  // the resampler's converter type; linear ones bend high pitches by cents

// The smallest power of two, from 64 up, that covers the time: 0.046 s at 22050 is 1014.3 samples,
// so 1024.
uint_t windowFor(uint_t rate, double seconds) {
  uint_t size = 64;
  while (size < seconds * rate) size *= 2;
  return size;
}
}  // namespace

// Owns the aubio objects for one tracker and frees them through the same library, which is held by
// reference and must outlive it.
struct PitchTracker::Aubio {
  Aubio(const AubioLibrary& library, uint_t takeRate) : lib(library) {
    // Reduces the ratio of the rates to whole steps: 16000 to 22050 shares 50, so 320 samples in
    // give 441 out.
    const uint_t common = std::gcd(takeRate, kTrackingRate);
    const uint_t inStep = takeRate / common;
    const uint_t outStep = kTrackingRate / common;
    const bool resampled = takeRate < kTrackingRate && inStep <= kLongestResampleStep;
    rate = resampled ? kTrackingRate : takeRate;
    window = windowFor(rate, kWindowSeconds);
    hop = static_cast<uint_t>(std::lround(kHopSeconds * rate));
    pitch = lib.newPitch("yinfast", window, hop, rate);
    lib.pitchSetUnit(pitch, "Hz");
    lib.pitchSetSilence(pitch, kSilenceDb);
    onset = lib.newOnset("specflux", window / 2, hop, rate);
    lib.onsetSetShortestGap(onset, kShortestGapMs);
    lib.onsetSetSilence(onset, kSilenceDb);
    hopIn = lib.newVector(hop);
    out = lib.newVector(1);
    if (resampled) {
      // Blocks hold whole steps, so input and output lengths keep the exact ratio: for 16000 two
      // steps fit, 640 samples in and 882 out.
      const uint_t steps = std::max<uint_t>(1, 1024 / outStep);
      resampler = lib.newResampler(static_cast<smpl_t>(rate) / static_cast<smpl_t>(takeRate), kFastestSinc);
      resampleIn = lib.newVector(inStep * steps);
      resampleOut = lib.newVector(outStep * steps);
    }
  }
  ~Aubio() {
    lib.deletePitch(pitch);
    lib.deleteOnset(onset);
    lib.deleteVector(hopIn);
    lib.deleteVector(out);
    if (resampler) {
      lib.deleteResampler(resampler);
      lib.deleteVector(resampleIn);
      lib.deleteVector(resampleOut);
    }
  }
  Aubio(const Aubio&) = delete;
  Aubio& operator=(const Aubio&) = delete;

  const AubioLibrary& lib;
  uint_t rate = 0;
  uint_t window = 0;
  uint_t hop = 0;
  aubio_pitch_t* pitch = nullptr;
  aubio_onset_t* onset = nullptr;
  fvec_t* hopIn = nullptr;
  fvec_t* out = nullptr;
  aubio_resampler_t* resampler = nullptr;
  fvec_t* resampleIn = nullptr;
  fvec_t* resampleOut = nullptr;
};

namespace {
const AubioLibrary& openedAubio() {
  std::string failure;
  const AubioLibrary* library = aubioLibrary(failure);
  if (library == nullptr) throw std::runtime_error(failure);
  return *library;
}
}  // namespace

std::optional<std::string> pitchTrackingProblem() {
  std::string failure;
  if (aubioLibrary(failure) == nullptr) return failure;
  return std::nullopt;
}

// Throws with the library's failure text when aubio cannot be opened.
PitchTracker::PitchTracker(int32_t sampleRate)
    : aubio_(std::make_unique<Aubio>(openedAubio(), static_cast<uint_t>(sampleRate))) {
  track_.sampleRate = sampleRate;
  // Taken from the rounded hop, not kHopSeconds: at 22050 the hop is 221 samples, 10.02 ms, and
  // frame times would otherwise drift by about 0.14 s a minute.
  track_.hopSeconds = static_cast<double>(aubio_->hop) / aubio_->rate;
  // A frame reads the window that ends with its hop.
  track_.firstSeconds = (static_cast<double>(aubio_->hop) - aubio_->window / 2.0) / aubio_->rate;
  pending_.reserve(aubio_->resampler ? aubio_->resampleIn->length : aubio_->hop);
  tracked_.reserve(aubio_->hop);
}

PitchTracker::~PitchTracker() = default;

// The length counts samples still waiting in the buffers, so it can run past the last frame.
void PitchTracker::feed(std::span<const int16_t> samples) {
  for (const int16_t s : samples) take(static_cast<float>(s) / 32768.0f);
  fed_ += static_cast<int64_t>(samples.size());
  track_.lengthSeconds = static_cast<double>(fed_) / track_.sampleRate;
}

// A last block that never fills stays in pending_ and yields no frames.
void PitchTracker::take(float sample) {
  if (!aubio_->resampler) {
    track(sample);
    return;
  }
  pending_.push_back(sample);
  if (pending_.size() < aubio_->resampleIn->length) return;
  std::copy(pending_.begin(), pending_.end(), aubio_->resampleIn->data);
  pending_.clear();
  aubio_->lib.resamplerDo(aubio_->resampler, aubio_->resampleIn, aubio_->resampleOut);
  for (uint_t i = 0; i < aubio_->resampleOut->length; ++i) track(aubio_->resampleOut->data[i]);
}

void PitchTracker::track(float sample) {
  tracked_.push_back(sample);
  if (tracked_.size() < aubio_->hop) return;
  std::copy(tracked_.begin(), tracked_.end(), aubio_->hopIn->data);
  tracked_.clear();
  // Both detectors write to the same one-value vector, so the onset must be read before the pitch
  // call overwrites it.
  aubio_->lib.onsetDo(aubio_->onset, aubio_->hopIn, aubio_->out);
  if (aubio_->out->data[0] != 0.0f) track_.attacks.push_back(aubio_->lib.onsetLastSeconds(aubio_->onset));
  aubio_->lib.pitchDo(aubio_->pitch, aubio_->hopIn, aubio_->out);
  const float hz = aubio_->out->data[0];
  const bool clear = aubio_->lib.pitchConfidence(aubio_->pitch) >= kMinConfidence && hz >= kLowestHz &&
                     hz <= kHighestHz;
  // An unclear frame is stored as 0, not skipped, or later frames would take earlier times.
  track_.hz.push_back(clear ? hz : 0.0f);
}

// The fewest whole blocks whose output is also whole hops. At 16000, 882 samples out and a hop of
// 221 share no factor, so it takes 221 blocks: 141440 samples, or 882 frames. Without a resampler
// it is one hop and one frame.
size_t PitchTracker::alignedSamples() const {
  const size_t blockIn = aubio_->resampler ? aubio_->resampleIn->length : 1;
  const size_t blockOut = aubio_->resampler ? aubio_->resampleOut->length : 1;
  return blockIn * (aubio_->hop / std::gcd(blockOut, static_cast<size_t>(aubio_->hop)));
}

size_t PitchTracker::framesPerAlignment() const {
  const size_t blockIn = aubio_->resampler ? aubio_->resampleIn->length : 1;
  const size_t blockOut = aubio_->resampler ? aubio_->resampleOut->length : 1;
  return alignedSamples() / blockIn * blockOut / aubio_->hop;
}

PitchTrack trackPitch(std::span<const int16_t> samples, int32_t sampleRate) {
  const double seconds = static_cast<double>(samples.size()) / sampleRate;
  // A 95 s take gives three pieces if the machine reports at least three threads; an unknown
  // count, reported as 0, gives one.
  const size_t pieces = std::clamp<size_t>(static_cast<size_t>(seconds / kShortestPieceSeconds), 1,
                                           std::min<size_t>(kMostPieces, std::max(1u, std::thread::hardware_concurrency())));
  // aubio's FFT plans are made and freed on this thread only; running them is safe side by side.
  std::vector<std::unique_ptr<PitchTracker>> trackers;
  for (size_t p = 0; p < pieces; ++p) trackers.push_back(std::make_unique<PitchTracker>(sampleRate));
  if (pieces == 1) {
    trackers[0]->feed(samples);
    return trackers[0]->track();
  }
  const size_t grid = trackers[0]->alignedSamples();
  const size_t gridFrames = trackers[0]->framesPerAlignment();
  const size_t leadGrids = static_cast<size_t>(std::ceil(kPieceLeadSeconds * sampleRate / grid));
  std::vector<size_t> starts;  // in grids
  for (size_t p = 0; p < pieces; ++p) starts.push_back(samples.size() / grid * p / pieces);
  // One grid past the whole ones, so the last piece also gets the remainder; its end is cut to the
  // take's length.
  starts.push_back(samples.size() / grid + 1);
  // Steps back by the lead in whole grids, stopping at the take's start so the unsigned
  // subtraction cannot wrap.
  const auto fedFrom = [&](size_t p) { return p == 0 ? 0 : (starts[p] - std::min(starts[p], leadGrids)) * grid; };
  std::vector<std::thread> threads;
  // Each thread feeds its own tracker and only reads the shared samples and starts; the calling
  // thread takes piece 0.
  for (size_t p = 1; p < pieces; ++p)
    threads.emplace_back([&, p] {
      const size_t end = std::min(samples.size(), starts[p + 1] * grid);
      trackers[p]->feed(samples.subspan(fedFrom(p), end - fedFrom(p)));
    });
  trackers[0]->feed(samples.first(std::min(samples.size(), starts[1] * grid)));
  for (std::thread& thread : threads) thread.join();

  PitchTrack whole = trackers[0]->track();
  whole.lengthSeconds = seconds;
  for (size_t p = 1; p < pieces; ++p) {
    const PitchTrack& piece = trackers[p]->track();
    const double offset = static_cast<double>(fedFrom(p)) / sampleRate;
    const size_t firstFrame = starts[p] * gridFrames;
    // The lead's frames, already covered by the piece before. For 95 s at 44100, piece 1 starts at
    // grid 3166 and is fed from 3066, so 100 frames are skipped.
    const size_t skipped = firstFrame - fedFrom(p) / grid * gridFrames;
    whole.hz.resize(std::min(whole.hz.size(), firstFrame));
    if (piece.hz.size() > skipped) whole.hz.insert(whole.hz.end(), piece.hz.begin() + static_cast<std::ptrdiff_t>(skipped), piece.hz.end());
    // Attacks are divided at this moment, earlier ones from the joined track and later ones from
    // the piece, so one found by both is not counted twice.
    const double begins = static_cast<double>(starts[p] * grid) / sampleRate;
    while (!whole.attacks.empty() && whole.attacks.back() >= begins) whole.attacks.pop_back();
    for (const double at : piece.attacks)
      if (at + offset >= begins) whole.attacks.push_back(at + offset);
  }
  return whole;
}

}  // namespace swarodi
