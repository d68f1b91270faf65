/*
 * Finds sprites by name in baked sheets, builds them when first asked for, and makes others from
 * textures. Sprite::Find takes the sheet's name from before the colon and asks a Sheet that stays
 * in memory, which returns the sprite still in use or builds it from its index entry. Sheets hold
 * only weak pointers, so a sprite that nobody keeps is built again at the next request. ReadSheet
 * takes the same path through a temporary Sheet.
 */
#include "engine/render/sprite.h"

#include "engine/scene/assets.h"
#include "engine/scene/decode.h"

namespace engine {
namespace {

// No sprite comes near it, and a larger one would take more memory than a small tablet can spare.
constexpr int kLargestSide = 4096;
// A QOI file of a header, five bytes a texel at the most, and its end mark.
constexpr long kQoiFrame = 22, kMostBytesPerTexel = 5;

// The index of one baked sheet. It holds no sprite and no texture alive.
class Sheet {
public:
    static Sheet* Find(const std::string& name) {
        static std::map<std::string, Sheet> sheets;
        // Map nodes do not move, so pointers handed out earlier stay valid as sheets are added. A
        // missing sheet is not remembered and is looked for again each time.
        if (const auto known = sheets.find(name); known != sheets.end()) return &known->second;
        const std::string asset = "atlases/" + name + ".yaml";
        if (!Assets::Find(asset)) return nullptr;
        return &sheets.try_emplace(name, name, Value::LoadOrReport(asset)).first->second;
    }

    // An entry of no sane size or place is reported here, once.
    Sheet(const std::string& name, const Value& index) : atlas_("atlases/" + name + ".atlas") {
        ReportFaults([&] {
            for (const Value::Member& member : index.Members()) {
                Entry& entry = entries_[name + ":" + member.key.Text()];
                // The inner guard confines a fault to its own entry, and the rest of the sheet is
                // still read.
                ReportFaults([&] {
                    CheckPlace(member.value);
                    // Points into `index`, which must therefore outlive this Sheet.
                    entry.description = &member.value;
                });
            }
        });
    }

    // A damaged entry is reported once and then drawn as nothing, so that its users need not say so.
    SpriteRef Get(const std::string& name) {
        const auto found = entries_.find(name);
        if (found == entries_.end()) return nullptr;
        Entry& entry = found->second;
        // While anyone holds the sprite, all callers share that one.
        SpriteRef sprite = entry.sprite.lock();
        if (!sprite && entry.description) {
            ReportFaults([&] { sprite = Build(name, entry); });
            if (!sprite) entry.description = nullptr;
        }
        if (!sprite) sprite = StandIn(name);
        entry.sprite = sprite;
        return sprite;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        return names;
    }

private:
    static void CheckPlace(const Value& description) {
        const auto [width, height] = description.At("size").As<std::array<int, 2>>();
        if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
            description.At("size").Fail(fmt::format("a sprite has 1 to {} texels each way", kLargestSide));
        const auto [first_byte, bytes] = description.At("bytes").As<std::array<int, 2>>();
        // The size was checked first, which keeps this product small. A sprite of 10x10 texels may
        // take up to 22 + 5 * 100 = 522 bytes.
        if (first_byte < 0 || bytes < 1 || bytes > kQoiFrame + kMostBytesPerTexel * width * height)
            description.At("bytes").Fail("no picture of that size takes these bytes");
    }

    struct Entry {
        const Value* description = nullptr;  // none when damaged
        std::weak_ptr<const Sprite> sprite;
        std::weak_ptr<Texture> texture;  // a page may keep it longer than the sprite lives
    };

    TextureRef TextureOf(Entry& entry) const {
        // The texture can outlive its sprite, so a rebuilt sprite takes it up again and no second
        // one is made.
        if (TextureRef known = entry.texture.lock()) return known;
        const auto [first_byte, bytes] = entry.description->At("bytes").As<std::array<int, 2>>();
        const auto [width, height] = entry.description->At("size").As<std::array<int, 2>>();
        const TextureRef texture = Texture::FromAtlas({atlas_, first_byte, bytes}, width, height);
        entry.texture = texture;
        return texture;
    }

    static SpriteRef StandIn(const std::string& name) {
        // Create returns a sprite that can no longer be changed, so it is copied to be given its
        // name.
        auto sprite = std::make_shared<Sprite>(*Sprite::Create(Texture::Create(1, 1)));
        sprite->name = name;
        return sprite;
    }

    // The index counts y downwards, as the drawing does.
    SpriteRef Build(const std::string& name, Entry& entry) const {
        const Value& description = *entry.description;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = TextureOf(entry);
        // Scales the default: a density of 2 means twice as many texels to a unit, so a picture
        // with doubled texels keeps its size in the world.
        sprite->pixels_per_unit *= description.Get("density", 1.0f);
        sprite->rect = {Vec2(0), sprite->texture->Size()};
        const auto pivot = description.At("pivot").As<Vec2>();
        // Turned to count from the bottom: in a sprite 64 texels high, an index y of 10 becomes
        // 54.
        sprite->pivot = {pivot.x, sprite->rect.max.y - pivot.y};
        const auto slice = description.Get("slice", std::array<float, 4>{});
        sprite->slice = {slice[0], slice[1], slice[2], slice[3]};

        // Markers and outline are divided by the fixed kPixelsPerUnit whatever the density. They
        // are flipped but not shifted by the pivot, so the index has to give them relative to the
        // local origin.
        const Vec2 to_local = Vec2(1, -1) / Sprite::kPixelsPerUnit;
        for (const auto& [marker, at] : description.Get("markers", std::map<std::string, Vec2>())) {
            sprite->markers[marker] = at * to_local;
        }
        for (const Vec2& point : description.Get("outline", std::vector<Vec2>())) {
            sprite->outline.push_back(point * to_local);
        }
        return sprite;
    }

    std::string atlas_;
    std::map<std::string, Entry> entries_;
};

}  // namespace

SpriteRef Sprite::Find(const std::string& name) {
    // "hero:run" asks the sheet "hero" for the full name. A name without a colon is taken whole as
    // the sheet's, and then finds no entry, since every key has a colon.
    Sheet* sheet = Sheet::Find(name.substr(0, name.find(':')));
    return sheet ? sheet->Get(name) : nullptr;
}

std::vector<std::string> Sprite::NamesIn(const std::string& sheet) {
    const Sheet* found = Sheet::Find(sheet);
    return found ? found->Names() : std::vector<std::string>();
}

std::vector<SpriteRef> Sprite::ReadSheet(const std::string& sheet, const Value& index) {
    // This Sheet never enters the table that Find uses and is gone on return; the sprites live on
    // through the returned references, in order of name.
    Sheet read(sheet, index);
    std::vector<SpriteRef> sprites;
    for (const std::string& name : read.Names()) sprites.push_back(read.Get(name));
    return sprites;
}

SpriteRef Sprite::Create(TextureRef texture, Vec2 pivot, float pixels_per_unit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {Vec2(0), texture->Size()};
    // Here the pivot is a fraction of the texture: (0.5, 0.5) on 64x32 texels becomes (32, 16).
    sprite->pivot = pivot * texture->Size();
    sprite->pixels_per_unit = pixels_per_unit;
    // Moved last, because the lines above still read the texture through this pointer.
    sprite->texture = std::move(texture);
    return sprite;
}

std::optional<Vec2> Sprite::Marker(std::string_view marker) const {
    const auto found = markers.find(marker);
    return found == markers.end() ? std::nullopt : std::optional(found->second);
}

std::string_view Sprite::ShortName() const {
    const std::size_t colon = name.find(':');
    // The view points into `name`, so it is valid only while the sprite lives and keeps its name.
    // Without a colon it is the whole name.
    return std::string_view(name).substr(colon == std::string::npos ? 0 : colon + 1);
}

Image Sprite::CopyTexels() const {
    // The conversion to integers cuts off any fraction of a texel.
    const glm::ivec2 corner = rect.min, size = rect.Size();
    return texture->Copy(corner.x, corner.y, size.x, size.y);
}

SpriteRef Sprite::WithTexture(TextureRef other) const {
    // Taken from the widths alone, so the other texture should have the same proportions. For a
    // sprite 32 texels wide and a texture of 128 it is 4: pivot, slice and pixels per unit grow
    // fourfold, and the size in the world stays the same. Markers and outline are in local units
    // and are copied unchanged.
    const float finer = other->Size().x / rect.Size().x;
    auto sprite = std::make_shared<Sprite>(*this);
    sprite->rect = {Vec2(0), other->Size()};
    sprite->pivot = pivot * finer;
    sprite->slice = {slice.left * finer, slice.top * finer, slice.right * finer, slice.bottom * finer};
    sprite->pixels_per_unit *= finer;
    sprite->texture = std::move(other);
    return sprite;
}

void Decode(const Value& value, SpriteRef& out) {
    out = value.IsNull() ? nullptr : Sprite::Find(value.Text());
    if (!out && !value.IsNull()) value.Fail("unknown sprite " + Log::Quoted(value.Text()));
}

}  // namespace engine
