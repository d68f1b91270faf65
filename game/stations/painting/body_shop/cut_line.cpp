/*
 * Turns the drag of a finger into a cut round one panel. The line is copied into a texture of
 * white texels, and each press or held frame blackens those near the finger's place on the outline
 * while the grinder is tweened after it. The two pixel counters are the link to AwaitLastCut,
 * which polls them, closes the cut at nine tenths, throws the panel into the bin and asks the game
 * manager for the next one.
 */
#include "game/stations/painting/body_shop/cut_line.h"

#include "framework/audio/audio_controller.h"
#include "game/core/pointer.h"
#include "game/stations/painting/body_shop/game_manager.h"
#include "game/stations/shared/sounds.h"

namespace game::Test {
namespace {

using Jov::AudioController;

constexpr const char* kWhine = "Grinder";
constexpr float kTurnSeconds = 0.5f;
constexpr float kFollowSeconds = 0.3f;
constexpr float kCutEnough = 0.9f;
constexpr float kCheckInterval = 0.5f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightScale = 0.5f;
constexpr int kFlightOrder = 10;
constexpr int kDashReach = 14;  // texels; bridges the gap between two dashes
constexpr Texel kUncut{255, 255, 255, 255}, kCut{0, 0, 0, 255};

// The share of the way along is clamped, so a point past an end gives that end: from (0,0) to
// (4,0), the point (6,3) gives 24/16, cut to 1, and so (4,0). The ends must differ, as their
// squared distance is the divisor.
Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    return from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
}

}  // namespace

void Test::Describe(Schema& schema) {
    schema.Optional("value", value);
    schema.Required("m_Grinder", m_Grinder);
    schema.Required("m_Border", m_Border);
    schema.Required("m_Example", m_Example);
    schema.Required("m_Broken", m_Broken);
    schema.Required("GrinderAnimation", GrinderAnimation);
}

void Test::OnFirstFrame() {
    isActive = true;
    m_Broken->SetActive(true);
    m_ExampleTexture = m_Example->Require<SpriteRenderer>().sprite->texture;
    m_Spark = m_Grinder->Find("Spark");
    GrinderAnimation->SetAnimation(0, "Idle", true);
    // The order matters: MeasureEdges needs the size of the texture made here, and AwaitLastCut
    // tests the counters before its first wait. With both still at zero it would take the cut for
    // finished.
    CopyLine();
    MeasureEdges();
    outline_ = Outline(m_Border->Require<SpriteRenderer>().sprite->texture->Read());
    StartRoutine(AwaitLastCut());
}

void Test::MeasureEdges() {
    const auto& m_collider2D = Owner().Require<BoxCollider>();
    // The product keeps the sign of the scale. PlaceGrinder looks for a negative width to tell
    // that the panel is mirrored.
    frame_ = TexelFrame::Around(m_collider2D.Bounds().Center(), m_collider2D.Size() * Owner().Scale(),
                                texture->Size());
}

// Every texel of the line counts, not only those over the border: the grinder blackens whole dashes,
// and a count of the border's alone would end the cut when a tenth of the line was gone.
void Test::CopyLine() {
    auto& renderer = Owner().Require<SpriteRenderer>();
    Image line = renderer.sprite->CopyTexels();
    for (Texel& texel : line.texels) {
        if (texel.a == 0) continue;
        // Faint texels become opaque white too, because UncutAround looks for exactly this value.
        // Transparent ones are left out of the count and can never match it.
        texel = kUncut;
        ++countResultPixels;
    }
    texture = Texture::Create(std::move(line));
    renderer.sprite = renderer.sprite->WithTexture(texture);
}

std::vector<Vec2> Test::Track() const {
    std::vector<Vec2> track;
    for (const Point& point : outline_.Points()) track.push_back(frame_.InWorld(point));
    return track;
}

std::vector<Vec2> Test::UncutTrack() const {
    std::vector<Vec2> track;
    for (const Point& point : outline_.Points()) {
        if (!UncutAround(point, kDashReach).empty()) track.push_back(frame_.InWorld(point));
    }
    return track;
}

void Test::OnPress() {
    if (!isActive) return;
    Grind(frame_.NearestTexel(PointerInWorld()));
    PlayLooped(kWhine);
    PlaceGrinder(PointerInWorld());
}

void Test::OnPressHeld() {
    if (isActive) PlaceGrinder(PointerInWorld());
}

void Test::OnRelease() {
    RestGrinder();
}

// Each frame's tweens overtake those before, so the grinder trails the finger smoothly.
void Test::PlaceGrinder(Vec2 mouseClickPositon) {
    const auto segment = outline_.SegmentNear(frame_.NearestTexel(mouseClickPositon));
    const float alfa = Outline::AngleInto(m_ExampleTexture->Read(), segment);
    // The angle was found in texels, so on a mirrored panel it is mirrored as well: 30 degrees
    // becomes 150.
    Tween::Rotate(*m_Grinder, frame_.extent.x < 0 ? 180 - alfa : alfa, kTurnSeconds);
    // This runs on every held frame, and setting the animation again would restart it each time.
    if (GrinderAnimation->AnimationName() != "Idle2") {
        GrinderAnimation->SetAnimation(0, "Idle2", true);
        m_Spark->SetActive(true);
    }
    const Vec2 target = NearestOnSegment(frame_.InWorld(segment.m_Nearest1),
                                         frame_.InWorld(segment.m_Nearest2), mouseClickPositon);
    Tween::Move(*m_Grinder, Vec3(target, 0), kFollowSeconds);
    Grind(frame_.NearestTexel(target));
}

std::vector<Point> Test::UncutAround(Point texel, int reach) const {
    const Image& line = texture->Read();
    // The square is half open and clipped to the texture. A reach of 1 round texel 5 covers 4 and
    // 5, but round texel 0 only 0 itself.
    const Point start = glm::max(texel - reach, Point(0));
    const Point finish = glm::min(texel + reach, Point(line.width, line.height));
    std::vector<Point> uncut;
    for (int y = start.y; y < finish.y; ++y) {
        for (int x = start.x; x < finish.x; ++x) {
            if (line.At(x, y) == kUncut) uncut.emplace_back(x, y);
        }
    }
    return uncut;
}

void Test::Grind(Point texel) {
    // Only white texels come back, so each is counted once however often the grinder passes, and
    // the count cannot exceed countResultPixels.
    for (const Point& uncut : UncutAround(texel, value)) {
        texture->SetPixel(uncut.x, uncut.y, kCut.ToColor());
        ++currentResultPixels;
    }
}

void Test::RestGrinder() {
    AudioController::StopSound(kWhine);
    GrinderAnimation->SetAnimation(0, "Idle", true);
    if (m_Spark) m_Spark->SetActive(false);
}

Routine Test::AwaitLastCut() {
    // Of 1000 texels, 900 are enough, so nobody has to hunt for the last specks.
    while (float(currentResultPixels) < kCutEnough * float(countResultPixels)) {
        co_await Wait::Seconds(kCheckInterval);
    }
    isActive = false;
    m_Example->SetActive(false);
    m_Border->SetActive(false);
    Owner().Require<SpriteRenderer>().SetEnabled(false);
    // The next panel's line must get the touches at once.
    for (Collider* collider : Owner().GetAll<Collider>()) collider->touchable = false;
    ThrowPanelAway();
    RestGrinder();
    Tween::Rotate(*GrinderAnimation->Owner().Parent(), 0, kTurnSeconds);
    // The panel is still in flight here, so the next cut need not wait for it to land.
    RapairCar::GameManager::Instance()->NextDetail();
}

// The panel's middle goes into the bin, wherever its pivot is.
void Test::ThrowPanelAway() {
    auto& panel = m_Broken->Require<SpriteRenderer>();
    const float scale = kFlightScale * m_Example->LocalScale().x;
    // The offset from pivot to middle is brought to scale 1, then taken at the final scale. A
    // middle 2 units right of the pivot, thrown at scale 0.5, sends the pivot 1 unit left of the
    // bin, which puts the middle on it.
    const Vec2 to_middle = (panel.Bounds().Center() - Vec2(m_Broken->Position())) / m_Broken->LocalScale();
    const Vec2 bin = RapairCar::GameManager::Instance()->Bin().Position();
    panel.order = kFlightOrder;
    Tween::Scale(*m_Broken, scale, kFlightSeconds);
    Tween::Move(*m_Broken, bin - to_middle * scale, kFlightSeconds).OnComplete({this, &Test::LandInBin});
}

void Test::LandInBin() {
    m_Broken->SetActive(false);
    Owner().SetActive(false);
    AudioController::PlaySound("musorka");
}

}  // namespace game::Test
