// Animation data files: what a good file loads into, the cache, and errors that name file and field.
#include "engine/AnimationAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

using engine::AnimationAssets;
using engine::AnimationError;

// Wrapped in std::string because + cannot join two plain C strings. The trailing slash lets tests
// append bare file names, and the full path is part of the messages that the file error test
// expects.
const std::string kData = std::string(SLAPDUEL_TEST_DATA) + "/engine/data/animation/";

TEST(AnimationAssets, LoadsAControllerWithInlineAndFileClips) {
  AnimationAssets assets;
  auto controller = assets.loadController(kData + "duel.json");
  EXPECT_EQ(controller->name, "Duel");
  EXPECT_EQ(controller->defaultState, "Idle");
  // at() throws when the parameter is missing, so a dropped one fails the test instead of reading
  // as a default.
  EXPECT_EQ(controller->boolParameters.at("Slap"), false);
  EXPECT_EQ(controller->intParameters.at("Hits"), 2);

  const engine::AnimatorState* idle = controller->state("Idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->clip->loop);
  EXPECT_FLOAT_EQ(idle->speed, 1.0f);
  ASSERT_EQ(idle->transitions.size(), 2u);
  // This transition has a condition and no exit time; the next one has both, and its int
  // comparison also carries a threshold.
  const engine::Transition& onBool = idle->transitions[0];
  EXPECT_FALSE(onBool.hasExitTime);
  EXPECT_FLOAT_EQ(onBool.duration, 0.05f);
  EXPECT_EQ(onBool.conditions[0].mode, engine::ConditionMode::If);
  const engine::Transition& onInt = idle->transitions[1];
  EXPECT_TRUE(onInt.hasExitTime);
  EXPECT_FLOAT_EQ(onInt.exitTime, 3.0f);
  EXPECT_EQ(onInt.conditions[0].mode, engine::ConditionMode::Less);
  EXPECT_EQ(onInt.conditions[0].threshold, 1);

  const engine::AnimatorState* slap = controller->state("Slap");
  ASSERT_NE(slap, nullptr);
  EXPECT_FLOAT_EQ(slap->speed, 1.5f);
  // The clip keeps its own length although the state's speed is 1.5; a length scaled by that speed
  // would read 0.8 here.
  EXPECT_FLOAT_EQ(slap->clip->length, 1.2f);
  ASSERT_EQ(slap->clip->events.size(), 2u);
  EXPECT_EQ(slap->clip->events[0].operation, "Damage");  // in time order, whatever the file's order
  EXPECT_EQ(slap->clip->tracks[0].bone, engine::HumanBone::RightUpperArm);
  EXPECT_EQ(slap->clip->tracks[0].eulerDegrees[1], (engine::Vec3{45, 0, 70}));
}

// The reach's weight: held before its first key and after its last, eased between keys (half way
// at the middle of a span, less than linear near its start).
TEST(AnimationAssets, AHandReachIsReadAndEasedBetweenItsKeys) {
  const auto clip = AnimationAssets::skeletalClipFromJson(
      R"({"name":"c","length":1,"reach":{"hand":"LeftHand","keys":[{"time":0.2,"weight":0},)"
      R"({"time":0.4,"weight":1},{"time":0.6,"weight":1},{"time":1,"weight":0}]}})",
      "reach.json");
  EXPECT_EQ(clip->reach.hand, engine::HumanBone::LeftHand);
  const struct {
    float time, weight;
  } samples[] = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.3f, 0.5f}, {0.4f, 1.0f},
                 {0.5f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}};
  for (const auto& s : samples) EXPECT_NEAR(clip->reach.weightAt(s.time), s.weight, 1e-5f) << s.time;
  EXPECT_LT(clip->reach.weightAt(0.22f), 0.1f * 0.5f);  // eased: well under the linear 0.1
  const auto without = AnimationAssets::skeletalClipFromJson(R"({"name":"c","length":1})", "plain.json");
  EXPECT_TRUE(without->reach.empty());
  EXPECT_EQ(without->reach.weightAt(0.5f), 0.0f);
}

// The comparisons are between pointers, so they prove that the same object came back and not
// merely an equal one.
TEST(AnimationAssets, AFileLoadedTwiceIsParsedOnce) {
  AnimationAssets assets;
  auto first = assets.loadController(kData + "duel.json");
  // kData already ends in animation/, so this path leaves the folder and comes back to the same
  // file. The cache therefore has to recognise a file by its resolved path, not by the text it was
  // given.
  EXPECT_EQ(assets.loadController(kData + "../animation/duel.json"), first);
  // A clip that a controller pulled in lands in the same cache as clips loaded directly, so the
  // state and this call share one object.
  EXPECT_EQ(assets.loadSkeletalClip(kData + "slap.json"), first->state("Slap")->clip);
  EXPECT_EQ(assets.loadPropertyClip(kData + "sweep.json"), assets.loadPropertyClip(kData + "sweep.json"));
  // The variable first keeps the old controller alive across clear, so the next load cannot be
  // given its address by chance and the inequality below is reliable.
  assets.clear();
  EXPECT_NE(assets.loadController(kData + "duel.json"), first);
}

TEST(AnimationAssets, LoadsAPropertyClip) {
  // The AnimationAssets is a temporary that is gone after this statement; the clip stays valid
  // because the returned pointer keeps it alive independently of the cache.
  auto clip = AnimationAssets().loadPropertyClip(kData + "sweep.json");
  EXPECT_EQ(clip->name, "Accuracy");
  EXPECT_EQ(clip->wrap, engine::WrapMode::PingPong);
  ASSERT_EQ(clip->curves.size(), 2u);
  EXPECT_EQ(clip->curves[0].path, "Cursor");
  EXPECT_EQ(clip->curves[1].path, "");
  EXPECT_EQ(clip->curves[1].property, engine::ClipProperty::ColorAlpha);
  EXPECT_FLOAT_EQ(clip->curves[0].keys[1].value, 200.0f);
}

// Turns a failed load into its message so that tests can compare text. A load that succeeds gives
// "no error", which matches none of the expected messages. Exceptions of other types are not
// caught here and fail the test through GoogleTest.
std::string errorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const AnimationError& e) {
    return e.what();
  }
  return "no error";
}

TEST(AnimationAssets, FileErrorsNameTheFileAtFault) {
  AnimationAssets assets;
  EXPECT_EQ(errorOf([&] { assets.loadController(kData + "missing.json"); }),
            "ANIM: " + kData + "missing.json: cannot open file");
  // The controller is what gets loaded, but the message names the clip file it refers to, since
  // the bad bone is there. A referenced clip that does not exist is reported against the
  // controller instead, as the clipFileMissing row shows.
  EXPECT_THAT(errorOf([&] { assets.loadController(kData + "uses-broken-clip.json"); }),
              ::testing::StartsWith("ANIM: " + kData + "broken-clip.json: track 0: unknown bone \"Hed\""));
}

// Selects the parser for a row's text. A new value needs a case in the switch below; without one
// nothing is parsed and the row sees "no error".
enum class Kind { Controller, SkeletalClip, PropertyClip };

struct BadDocument {
  const char* name;
  Kind kind;
  // Owns its text because many rows build it with controller(), whose temporary result would be
  // gone by the time the test runs.
  std::string json;
  const char* error;  // the message, or its beginning
};

class BadDocuments : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BadDocuments, NameTheFileAndTheField) {
  const BadDocument& d = GetParam();
  AnimationAssets assets;
  // The name "bad.json" need not exist on disk: the text comes from the row, and the name serves
  // as the prefix of the message. controllerFromJson is called on an object, unlike the two static
  // clip parsers; a controller may refer to clip files.
  const std::string message = errorOf([&] {
    switch (d.kind) {
      case Kind::Controller:
        assets.controllerFromJson(d.json, "bad.json");
        break;
      case Kind::SkeletalClip:
        AnimationAssets::skeletalClipFromJson(d.json, "bad.json");
        break;
      case Kind::PropertyClip:
        AnimationAssets::propertyClipFromJson(d.json, "bad.json");
        break;
    }
  });
  // Matching the beginning lets a row leave out trailing detail, such as anything added after "not
  // valid JSON". A document that loads by mistake still fails, as "no error" does not start with
  // "ANIM:".
  EXPECT_THAT(message, ::testing::StartsWith(d.error));
}

// A controller around the given states, with the parameters Slap (bool) and Hits (int) unless
// others are given.
std::string controller(
    const std::string& states,
    const std::string& parameters = R"({"name":"Slap","type":"bool"},{"name":"Hits","type":"int"})") {
  // The default state is fixed to Idle, so the given states must include one of that name, or the
  // missing default becomes a second fault beside the one under test. Passing parameters replaces
  // both defaults, so a row that then needs Slap or Hits has to declare them itself.
  return R"({"name":"P","defaultState":"Idle","parameters":[)" + parameters + R"(],"states":[)" + states +
         "]}";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDocuments,
    ::testing::Values(
        BadDocument{"notJson", Kind::Controller, "{\"name\":", "ANIM: bad.json: not valid JSON"},
        BadDocument{"notAnObject", Kind::Controller, "[1, 2]", "ANIM: bad.json: must be an object"},
        BadDocument{"unknownTopField", Kind::Controller, "{\"name\":\"P\",\"stats\":[]}",
                    "ANIM: bad.json: unknown field \"stats\""},
        BadDocument{"noStates", Kind::Controller, "{\"name\":\"P\",\"defaultState\":\"Idle\"}",
                    "ANIM: bad.json: missing \"states\""},
        BadDocument{"defaultStateMissing", Kind::Controller,
                    "{\"name\":\"P\",\"defaultState\":\"Idel\",\"states\":[{\"name\":\"Idle\"}]}",
                    "ANIM: bad.json: \"defaultState\" names no state: \"Idel\""},
        BadDocument{"stateTwice", Kind::Controller, controller("{\"name\":\"Idle\"},{\"name\":\"Idle\"}"),
                    "ANIM: bad.json: state 1: name \"Idle\" is used twice"},
        BadDocument{"speedNotANumber", Kind::Controller, controller("{\"name\":\"Idle\",\"speed\":\"fast\"}"),
                    "ANIM: bad.json: state \"Idle\": \"speed\" must be a number"},
        BadDocument{"unknownStateField", Kind::Controller,
                    controller("{\"name\":\"Idle\",\"clp\":\"a.json\"}"),
                    "ANIM: bad.json: state 0: unknown field \"clp\""},
        BadDocument{"clipFileMissing", Kind::Controller,
                    controller("{\"name\":\"Idle\",\"clip\":\"nope.json\"}"),
                    "ANIM: bad.json: state \"Idle\": clip file \"nope.json\" not found"},
        BadDocument{
            "inlineClipBadBone", Kind::Controller,
            controller(
                "{\"name\":\"Idle\",\"clip\":{\"name\":\"i\",\"length\":1,\"tracks\":[{\"bone\":\"Hed\","
                "\"keys\":[{\"time\":0,\"euler\":[0,0,0]}]}]}}"),
            "ANIM: bad.json: state \"Idle\" clip track 0: unknown bone \"Hed\""},
        BadDocument{"transitionToNowhere", Kind::Controller,
                    controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Slpa\",\"exitTime\":1}]}"),
                    "ANIM: bad.json: state \"Idle\" transition 0: unknown state \"Slpa\""},
        BadDocument{"transitionWithoutExitTimeOrCondition", Kind::Controller,
                    controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Idle\"}]}"),
                    "ANIM: bad.json: state \"Idle\" transition 0: needs an \"exitTime\" or a condition"},
        BadDocument{"unknownParameter", Kind::Controller,
                    controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Idle\","
                               "\"conditions\":[{\"parameter\":\"Slpa\",\"mode\":\"If\"}]}]}"),
                    "ANIM: bad.json: state \"Idle\" transition 0: unknown parameter \"Slpa\""},
        BadDocument{
            "boolModeOnInt", Kind::Controller,
            controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Idle\","
                       "\"conditions\":[{\"parameter\":\"Hits\",\"mode\":\"If\"}]}]}"),
            "ANIM: bad.json: state \"Idle\" transition 0 condition on \"Hits\": mode \"If\" does not fit "
            "the int parameter"},
        BadDocument{
            "intModeWithoutThreshold", Kind::Controller,
            controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Idle\","
                       "\"conditions\":[{\"parameter\":\"Hits\",\"mode\":\"Greater\"}]}]}"),
            "ANIM: bad.json: state \"Idle\" transition 0 condition on \"Hits\": missing \"threshold\""},
        BadDocument{
            "unknownMode", Kind::Controller,
            controller("{\"name\":\"Idle\",\"transitions\":[{\"to\":\"Idle\","
                       "\"conditions\":[{\"parameter\":\"Slap\",\"mode\":\"Iff\"}]}]}"),
            "ANIM: bad.json: state \"Idle\" transition 0 condition on \"Slap\": unknown mode \"Iff\""},
        BadDocument{"parameterType", Kind::Controller,
                    controller("{\"name\":\"Idle\"}", "{\"name\":\"Slap\",\"type\":\"float\"}"),
                    "ANIM: bad.json: parameter 0: \"type\" must be \"bool\" or \"int\", not \"float\""},
        BadDocument{
            "parameterTwice", Kind::Controller,
            controller(
                "{\"name\":\"Idle\"}",
                R"({"name":"Slap","type":"bool"},{"name":"Hits","type":"int"},{"name":"Slap","type":"int"})"),
            "ANIM: bad.json: parameter 2: parameter \"Slap\" is declared twice"},
        BadDocument{"zeroLength", Kind::SkeletalClip, "{\"name\":\"c\",\"length\":0}",
                    "ANIM: bad.json: \"length\" must be greater than 0"},
        BadDocument{"keyPastTheEnd", Kind::SkeletalClip,
                    "{\"name\":\"c\",\"length\":1,\"tracks\":[{\"bone\":\"Head\",\"keys\":[{\"time\":0,"
                    "\"euler\":[0,0,"
                    "0]},{\"time\":2,\"euler\":[0,0,0]}]}]}",
                    "ANIM: bad.json: track 0 key 1: \"time\" 2 is outside the clip (0 to 1)"},
        BadDocument{"keysOutOfOrder", Kind::SkeletalClip,
                    "{\"name\":\"c\",\"length\":1,\"tracks\":[{\"bone\":\"Head\",\"keys\":[{\"time\":0.5,"
                    "\"euler\":[0,"
                    "0,0]},{\"time\":0.2,\"euler\":[0,0,0]}]}]}",
                    "ANIM: bad.json: track 0 key 1: keys must be in time order"},
        BadDocument{"shortEuler", Kind::SkeletalClip,
                    "{\"name\":\"c\",\"length\":1,\"tracks\":[{\"bone\":\"Head\",\"keys\":[{\"time\":0,"
                    "\"euler\":[0,0]}]"
                    "}]}",
                    "ANIM: bad.json: track 0 key 0: \"euler\" must be a list of 3 numbers"},
        BadDocument{"boneTwice", Kind::SkeletalClip,
                    "{\"name\":\"c\",\"length\":1,\"tracks\":[{\"bone\":\"Head\",\"keys\":[{\"time\":0,"
                    "\"euler\":[0,0,"
                    "0]}]},{\"bone\":\"Head\",\"keys\":[{\"time\":0,\"euler\":[0,0,0]}]}]}",
                    "ANIM: bad.json: track 1: bone \"Head\" already has a track"},
        BadDocument{"eventWithoutOperation", Kind::SkeletalClip,
                    "{\"name\":\"c\",\"length\":1,\"events\":[{\"time\":0.5}]}",
                    "ANIM: bad.json: event 0: missing \"operation\""},
        BadDocument{"reachWithAFoot", Kind::SkeletalClip,
                    R"({"name":"c","length":1,"reach":{"hand":"LeftFoot","keys":[{"time":0,"weight":1}]}})",
                    "ANIM: bad.json: reach: \"hand\" must be LeftHand or RightHand, not \"LeftFoot\""},
        BadDocument{
            "reachTooStrong", Kind::SkeletalClip,
            R"({"name":"c","length":1,"reach":{"hand":"RightHand","keys":[{"time":0,"weight":1.5}]}})",
            "ANIM: bad.json: reach key 0: \"weight\" must be from 0 to 1"},
        BadDocument{"reachOutOfOrder", Kind::SkeletalClip,
                    R"({"name":"c","length":1,"reach":{"hand":"RightHand","keys":[{"time":0.5,"weight":1},)"
                    R"({"time":0.2,"weight":0}]}})",
                    "ANIM: bad.json: reach key 1: keys must be in time order"},
        BadDocument{"reachWithoutKeys", Kind::SkeletalClip,
                    R"({"name":"c","length":1,"reach":{"hand":"RightHand","keys":[]}})",
                    "ANIM: bad.json: reach: \"keys\" must not be empty"},
        BadDocument{"reachMisspelt", Kind::SkeletalClip,
                    R"({"name":"c","length":1,"reach":{"hand":"RightHand","kyes":[]}})",
                    "ANIM: bad.json: reach: unknown field \"kyes\""},
        BadDocument{
            "unknownProperty", Kind::PropertyClip,
            "{\"name\":\"c\",\"length\":1,\"curves\":[{\"property\":\"PositionW\",\"keys\":[{\"time\":0,"
            "\"value\":1}]}]}",
            "ANIM: bad.json: curve 0: unknown property \"PositionW\""},
        BadDocument{"unknownWrap", Kind::PropertyClip, "{\"name\":\"c\",\"length\":1,\"wrap\":\"Forever\"}",
                    "ANIM: bad.json: unknown wrap \"Forever\""},
        BadDocument{"curveWithoutKeys", Kind::PropertyClip,
                    "{\"name\":\"c\",\"length\":1,\"curves\":[{\"property\":\"PositionX\",\"keys\":[]}]}",
                    "ANIM: bad.json: curve 0: \"keys\" must not be empty"},
        BadDocument{
            "valueNotANumber", Kind::PropertyClip,
            "{\"name\":\"c\",\"length\":1,\"curves\":[{\"property\":\"PositionX\",\"keys\":[{\"time\":0,"
            "\"value\":\"x\"}]}]}",
            "ANIM: bad.json: curve 0 key 0: \"value\" must be a number"}),
    test::caseName);

}  // namespace
