/*
 * Turns a group type into the people who make it up. Members describes each person as a
 * PersonLook, and Build hands those looks one by one to PersonModel, keeping their order. Two
 * local helpers fill in what adults and children share, after which the cases set the clothes that
 * tell the groups apart. Nothing is kept between calls.
 */
#include "run/models/CustomerModels.h"

#include "run/models/Palette.h"

#include <string>

namespace Tamri {
namespace {

// Fills in height, skin, hair and charcoal shoes only. Top, bottom, breadth, hat and the rest stay
// at PersonLook's defaults until the caller sets them.
PersonLook Adult(float height, const glm::vec4& skin, const glm::vec4& hair, HairStyle style) {
    PersonLook look;
    look.Height = height;
    look.Skin = skin;
    look.Hair = hair;
    look.Style = style;
    look.Shoes = Palette::Charcoal;
    return look;
}

PersonLook Kid(const glm::vec4& skin, const glm::vec4& hair, HairStyle style, const glm::vec4& top,
               const glm::vec4& accent) {
    // A child is an adult look 1.05 tall with clothes added; the shoes set below replace the
    // charcoal ones, so the call to Adult has to come first.
    PersonLook look = Adult(1.05f, skin, hair, style);
    look.Top = top;
    look.Accent = accent;
    look.Stripes = true;
    look.Bottom = Palette::Denim;
    look.Shoes = Palette::Tomato;
    return look;
}

}  // namespace

std::vector<PersonLook> CustomerModels::Members(GroupType type) {
    switch (type) {
    case GroupType::TeenBoy: {
        PersonLook boy = Adult(1.45f, Palette::SkinMedium, Palette::HairDark, HairStyle::Short);
        boy.Top = Palette::Sky;
        boy.Bottom = Palette::Navy;
        boy.Hat = Headwear::Cap;
        boy.Accent = Palette::Tomato;
        boy.Shoes = Palette::WarmWhite;
        return {boy};
    }
    case GroupType::TeenGirl: {
        PersonLook girl = Adult(1.42f, Palette::SkinLight, Palette::HairBrown, HairStyle::Ponytail);
        girl.Top = Palette::Pink;
        girl.Bottom = Palette::Plum;
        girl.Skirt = true;
        girl.Shoes = Palette::WarmWhite;
        return {girl};
    }
    case GroupType::Couple: {
        PersonLook man = Adult(1.66f, Palette::SkinTan, Palette::HairDark, HairStyle::Short);
        man.Top = Palette::Burgundy;
        man.Bottom = Palette::Charcoal;
        PersonLook woman = Adult(1.58f, Palette::SkinLight, Palette::HairBlonde, HairStyle::Long);
        woman.Top = Palette::Tomato;
        // Top and skirt share one colour, so the two read as a single dress.
        woman.Bottom = Palette::Tomato;
        woman.Skirt = true;
        woman.Breadth = 0.9f;
        return {man, woman};
    }
    case GroupType::SmallFamily: {
        PersonLook father = Adult(1.68f, Palette::SkinMedium, Palette::HairBrown, HairStyle::Short);
        father.Top = Palette::Leaf;
        father.Bottom = Palette::WoodDark;
        father.Breadth = 1.1f;
        father.Glasses = true;
        PersonLook mother = Adult(1.58f, Palette::SkinMedium, Palette::HairDark, HairStyle::Bun);
        mother.Top = Palette::Forest;
        mother.Bottom = Palette::Leaf;
        mother.Skirt = true;
        mother.Breadth = 0.92f;
        return {father, mother, Kid(Palette::SkinMedium, Palette::HairBrown, HairStyle::Curly, Palette::Leaf,
                                    Palette::WarmWhite)};
    }
    case GroupType::Family: {
        PersonLook father = Adult(1.7f, Palette::SkinDark, Palette::HairDark, HairStyle::Short);
        father.Top = Palette::Orange;
        father.Bottom = Palette::Denim;
        father.Breadth = 1.12f;
        PersonLook mother = Adult(1.6f, Palette::SkinDark, Palette::HairDark, HairStyle::Curly);
        mother.Top = Palette::Mustard;
        mother.Bottom = Palette::Orange;
        mother.Skirt = true;
        mother.Breadth = 0.92f;
        PersonLook daughter = Kid(Palette::SkinDark, Palette::HairDark, HairStyle::Ponytail, Palette::Mustard,
                                  Palette::Orange);
        // Kid has already chosen denim, so the skirt and its colour have to be set after it.
        daughter.Skirt = true;
        daughter.Bottom = Palette::Orange;
        return {father, mother, Kid(Palette::SkinDark, Palette::HairDark, HairStyle::Short, Palette::Orange,
                                    Palette::Mustard),
                daughter};
    }
    }
    // Reached only by a value that matches no case; Build then creates nobody and returns an empty
    // list.
    return {};
}

std::vector<platform::GameObject*> CustomerModels::Build(platform::GameObject& parent, GroupType type) {
    std::vector<platform::GameObject*> members;
    for (const PersonLook& look : Members(type)) {
        // The name takes the count before this member is added, so numbering starts at 0, matches
        // the index in the returned list, and ends at Customer3 for a family of four.
        members.push_back(PersonModel::Build(parent, "Customer" + std::to_string(members.size()), look));
    }
    return members;
}

}  // namespace Tamri
