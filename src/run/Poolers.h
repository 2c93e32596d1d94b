#pragma once
// The run's pools, one per pooled kind: each fixes its element type. Code
// that makes a pool includes its element's header.
#include "run/BasePooler.h"

namespace Tamri {

class Blueprint;
class CustomerEmoticon;
class FoodBalloon;
class Group;
class GroupBar;
class ScoreText;

class GroupBarPooler : public BasePooler<GroupBar> {
public:
    using BasePooler::BasePooler;
};
class FoodBalloonPooler : public BasePooler<FoodBalloon> {
public:
    using BasePooler::BasePooler;
};
class CustomerEmoticonPooler : public BasePooler<CustomerEmoticon> {
public:
    using BasePooler::BasePooler;
};
class ScoreTextPooler : public BasePooler<ScoreText> {
public:
    using BasePooler::BasePooler;
};
class BlueprintPooler : public BasePooler<Blueprint> {
public:
    using BasePooler::BasePooler;
};

class TeenBoyPooler : public BasePooler<Group> {
public:
    using BasePooler::BasePooler;
};
class TeenGirlPooler : public BasePooler<Group> {
public:
    using BasePooler::BasePooler;
};
class CouplePooler : public BasePooler<Group> {
public:
    using BasePooler::BasePooler;
};
class SmallFamilyPooler : public BasePooler<Group> {
public:
    using BasePooler::BasePooler;
};
class FamilyPooler : public BasePooler<Group> {
public:
    using BasePooler::BasePooler;
};

}  // namespace Tamri
