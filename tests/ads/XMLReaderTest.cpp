// The remote configuration read at boot, through the real boot scene, from documents and
// pictures served by a loopback HTTP server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/XMLReader.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/services/Web.h"
#include "platform/visual/Picture.h"

using namespace glimmerfold;

namespace {

// A 2 x 1 PNG.
const std::string kPng = {'\x89', 'P',    'N',    'G',    '\x0d', '\x0a', '\x1a', '\x0a', '\x00', '\x00', '\x00',
                          '\x0d', 'I',    'H',    'D',    'R',    '\x00', '\x00', '\x00', '\x02', '\x00', '\x00',
                          '\x00', '\x01', '\x08', '\x06', '\x00', '\x00', '\x00', '\xf4', '\x22', '\x7f', '\x8a',
                          '\x00', '\x00', '\x00', '\x0e', 'I',    'D',    'A',    'T',    '\x78', '\x9c', '\x63',
                          '\xf8', '\xcf', '\xc0', '\x00', '\x42', '\x0d', '\x00', '\x0f', '\x7a', '\x03', '\x7e',
                          '\x77', '\xe9', '\x7f', '\x97', '\x00', '\x00', '\x00', '\x00', 'I',    'E',    'N',
                          'D',    '\xae', '\x42', '\x60', '\x82'};

// Every value of the common document, different from the defaults. "@" stands for the server.
const std::string kCommon = R"(<?xml version="1.0"?>
<GameData>
  <PopUpLvls RateInLvls="2_6_12" ShareInLvls=" 3_8 "/>
  <Coins RateCoins="150" ShareCoins="+100"/>
  <AdType RotationType="0_2_0" RotationRewardType="3_1"/>
  <Desc RateDesc="Rate us!" ShareDesc="Share us!"/>
  <Addelay lcaddelay="1.5" lfaddelay="2" prelfdelay="0.25" upldelay="3" Addelay="30"/>
  <shareLink urlFB="http://share.example/glimmerfold"/>
  <AdIn pages="2_3_5"/>
</GameData>)";

// Both entries name the same MgLink but differ in picture, linkto and exitLink, so the picture and
// exit addresses a test finds in AdManager tell which entry was read.
const std::string kMenuAd = R"(<games>
  <common mimg="@/common.png" linkto="market://common" MgLink="@/mg.html" exitLink="@/exit-common.html"/>
  <com.quorvane.glimmerfold mimg="@/menuad.png" linkto="market://ours" MgLink="@/mg.html" exitLink="@/exit.html"/>
</games>)";

// Replaces every occurrence of `from`. The search resumes behind the inserted text, so `to` may
// contain `from`, as when "</GameData>" becomes "<moregames .../></GameData>". `from` must not be
// empty: find would match at every position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Fixture that boots the real scene against a local server. A test first serves its documents,
// then boots, then reads AdManager, the log and the server's hit counts. The server lives for the
// whole test, so its counts run on across Restart().
class XMLReaderTest : public ::testing::Test {
 protected:
  LoopbackHttpServer server;  // declared first: it outlives the game
  GameTestWorld world;

  // The addresses have to be in place before Boot(), because the boot scene starts the downloads.
  // They point at the local server, so nothing leaves the machine.
  void SetUp() override {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    BuildSettings::Override("common_xml_url=" + server.Url("/ads2018/allcomman.xml"));
    BuildSettings::Override("menu_ad_xml_base=" + server.Url("/catergoryxmls/"));
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");  // a returning player unless a test says otherwise
    server.Serve("/menuad.png", kPng);
    server.Serve("/common.png", kPng);
  }
  // Runs before the fixture's members are destroyed, so requests still open get time to end while
  // the server is there to answer them.
  void TearDown() override { Web::WaitIdle(5); }

  void ServeCommon(const std::string& doc) { server.Serve("/ads2018/allcomman.xml", Replace(doc, "@", server.Url())); }
  // Serves the document under Action.xml, the file the boot scene asks for when no game_category
  // is set. A test with another category has to serve its own path.
  void ServeMenuAd(const std::string& doc) {
    server.Serve("/catergoryxmls/Action.xml", Replace(doc, "@", server.Url()));
  }
  // The common document with its "moregames" element.
  void ServeMoreGames(const std::string& attributes) {
    // Puts the element last, just before the closing tag. The rest of the document stays valid, so
    // the reader gets as far as the more-games entries.
    ServeCommon(Replace(kCommon, "</GameData>", "<moregames " + attributes + "/></GameData>"));
  }

  // A new application start for the next case of a table: fresh engine, store and log.
  void Restart() {
    // The order matters. Open requests end first, then the old engine goes before the run state is
    // reset and a new engine is built; assigning the new one directly would have both alive at
    // once. The welcome gift key is written again because the freshly opened store does not hold
    // it. Addresses and reachability are not set again here: the cases rely on what SetUp gave
    // them.
    Web::WaitIdle(5);
    world.engine.reset();
    GameTestWorld::ResetRunState();
    PrefStore::OpenInMemory();
    world.log.clear();
    world.engine = std::make_unique<Engine>();
    RegisterGameScenes();
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  }
  void Boot() {
    // Scene 0 is the boot scene. Two frames get it started, but answers may still be on the wire
    // afterwards; use BootAndSettle() when they must have arrived.
    SceneManager::LoadScene(0);
    world.Frames(2);
  }
  // Frames until the test holds (headless frames wait for answers on the wire).
  bool RunUntil(const std::function<bool()>& test, int maxFrames = 120) {
    // The test is asked before each frame, so no frame runs when it already holds, and it is asked
    // once more at the end. It should therefore have no side effects. The limit counts frames, not
    // seconds.
    for (int i = 0; i < maxFrames && !test(); ++i) world.Frames(1);
    return test();
  }
  // Boots and lets both documents and every picture arrive.
  void BootAndSettle() {
    // The result of RunUntil is not checked, so a request still open after 120 frames shows up as
    // a failed expectation in the calling test. The three extra frames let the game act on the
    // last answers.
    Boot();
    RunUntil([] { return Web::inFlight() == 0; });
    world.Frames(3);
  }
  // Looks the instance up on every call, because Restart() replaces the engine. Do not keep the
  // reference across a restart.
  AdManager& Ads() { return *AdManager::instance; }
  // Counts log entries, not occurrences: an entry holding the text twice counts once. A shorter
  // text also matches longer entries, so "-------- CallToOpenMenuScene" counts both values of
  // IsFromXml.
  int Count(const std::string& part) const {
    int n = 0;
    for (auto& l : world.log) n += l.find(part) != std::string::npos;
    return n;
  }
};

// Both documents are served on purpose: zero hits then proves that the reader asked for nothing,
// rather than that the server had nothing to give.
TEST_F(XMLReaderTest, OfflineEachDocumentLogsOnceAndNothingChanges) {
  Reachability::Set(NetworkReachability::NotReachable);
  ServeCommon(kCommon);
  ServeMenuAd(kMenuAd);
  BootAndSettle();
  // One entry for the common document and one for the menu-ad document.
  EXPECT_EQ(Count("No Internet Connection to get XML data"), 2);
  EXPECT_EQ(server.TotalHits(), 0);
  EXPECT_EQ(Ads().RotationAdsList, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ads().AdInPages, (std::vector<int>{1, 0, 0, 4, 0, 6}));
  EXPECT_EQ(Ads().AdDelay, 90);
  // The start value is minus the delay, so at time 0 the full 90 seconds already count as passed.
  EXPECT_FLOAT_EQ(Ads().LastAdShownTime, -90);
  EXPECT_EQ(Ads().MenuAdImgLink, "");
  EXPECT_FALSE(Ads().menuAdImg);
}

TEST_F(XMLReaderTest, CommonDocumentFillsAdManagerInItsOrder) {
  ServeCommon(kCommon);
  ServeMenuAd(kMenuAd);
  BootAndSettle();
  AdManager& a = Ads();
  EXPECT_EQ(a.RatingPopInLevels, (std::vector<int>{2, 6, 12}));
  // The document has " 3_8 " with blanks around it; they do not spoil the items.
  EXPECT_EQ(a.SharingPopInLevels, (std::vector<int>{3, 8}));
  EXPECT_EQ(a.RateCoins, 150);
  // Written "+100" in the document: a leading plus sign is accepted.
  EXPECT_EQ(a.ShareCoins, 100);
  EXPECT_EQ(a.RotationAdsList, (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(a.RotationVideoAdsList, (std::vector<int>{3, 1}));
  // The rotation was placed again on the new lists: the first non-empty turn.
  EXPECT_EQ(a.AdIndexAtRAdsList, 1);
  // The video list is {3, 1}. Its first turn is already filled, so the index is 0, while {0, 2, 0}
  // above gives 1.
  EXPECT_EQ(a.AdIndexAtVideoRAdsList, 0);
  EXPECT_EQ(a.RateDesc, "Rate us!");
  EXPECT_EQ(a.ShareDesc, "Share us!");
  EXPECT_FLOAT_EQ(a.LcAdDelay, 1.5f);
  EXPECT_FLOAT_EQ(a.LfAdDelay, 2);
  EXPECT_FLOAT_EQ(a.PreLfAdDelay, 0.25f);
  // The single attribute upldelay="3" fills both this delay and UpgradeAdDelay.
  EXPECT_FLOAT_EQ(a.LsAdDelay, 3);
  EXPECT_FLOAT_EQ(a.UpgradeAdDelay, 3);
  EXPECT_EQ(a.AdDelay, 30);
  // Moves along with the delay just read: 30 gives -30 in place of the starting -90.
  EXPECT_FLOAT_EQ(a.LastAdShownTime, -30);
  EXPECT_EQ(a.ShareUrl, "http://share.example/glimmerfold");
  // Three items replace slots 0 to 2; slots 3 to 5 keep their values.
  EXPECT_EQ(a.AdInPages, (std::vector<int>{2, 3, 5, 4, 0, 6}));
  EXPECT_TRUE(a.MgImgLinkList.empty());  // no "moregames": not an error
  EXPECT_EQ(Count("---------- ReadingXmlData ------------"), 1);
  EXPECT_EQ(Count("XML error"), 0);
  // Once when AdManager started, once after the rotation lists were read.
  EXPECT_EQ(Count("---- SetInitialAdIndex"), 2);
}

// The reader takes the values in a fixed order and stops at the first bad one, keeping what it
// already stored. Each case spoils one place in kCommon and checks values on either side of it, so
// a change in the reading order breaks these expectations.
TEST_F(XMLReaderTest, AValueMissingOrNotANumberStopsTheReadingThere) {
  struct Case {
    const char* what;
    std::string from, to;
    std::function<void(AdManager&)> check;
  };
  const std::vector<Case> cases = {
      {"bad number midway", "ShareCoins=\"+100\"", "ShareCoins=\"1OO\"",
       [](AdManager& a) {
         EXPECT_EQ(a.RateCoins, 150);  // read before: kept
         // "1OO" is the digit 1 followed by two letters O. The result is 0 and not 1, so a number
         // at the start of the text is not enough: the whole text has to be one.
         EXPECT_EQ(a.ShareCoins, 0);   // the bad one and everything after keep their values
         EXPECT_EQ(a.RotationAdsList, (std::vector<int>{1, 2, 3}));
         EXPECT_EQ(a.AdDelay, 90);
         EXPECT_EQ(a.AdInPages, (std::vector<int>{1, 0, 0, 4, 0, 6}));
       }},
      {"bad list item", "RotationRewardType=\"3_1\"", "RotationRewardType=\"3__1\"",
       [](AdManager& a) {
         // "3__1" splits into 3, an empty item and 1, and the empty item is the bad one. The other
         // rotation list was complete before that.
         EXPECT_EQ(a.RotationAdsList, (std::vector<int>{0, 2, 0}));
         EXPECT_EQ(a.RotationVideoAdsList, (std::vector<int>{3}));  // cleared, then the items before the bad one
         EXPECT_EQ(a.AdIndexAtRAdsList, 1);                         // the rotation still follows the changed lists
         EXPECT_EQ(a.RateDesc, "");
       }},
      {"missing attribute", " ShareDesc=\"Share us!\"", "",
       [](AdManager& a) {
         EXPECT_EQ(a.RateDesc, "Rate us!");
         // Removing the attribute outright is treated like a bad value: reading ends inside the
         // element, after RateDesc, and the delays that follow stay untouched.
         EXPECT_EQ(a.ShareDesc, "");
         EXPECT_FLOAT_EQ(a.LcAdDelay, 0);
       }},
      {"missing element", "<Addelay", "<Delays",
       [](AdManager& a) {
         // The search text "<Addelay" hits the element's tag but not its attribute of the same
         // name. The element closes itself, so the renamed one still parses and is simply not
         // found.
         EXPECT_EQ(a.ShareDesc, "Share us!");
         EXPECT_EQ(a.AdDelay, 90);
         EXPECT_EQ(a.ShareUrl, BuildSettings::GetString("share_host") + "/halvornbrellix/fb");
       }},
      {"empty decimal", "upldelay=\"3\"", "upldelay=\"\"",
       [](AdManager& a) {
         EXPECT_FLOAT_EQ(a.PreLfAdDelay, 0.25f);
         // An empty text is not taken as zero but stops the reading. Addelay="30" comes later and
         // is not reached, which is why the last shown time remains -90.
         EXPECT_FLOAT_EQ(a.LsAdDelay, 0);
         EXPECT_FLOAT_EQ(a.LastAdShownTime, -90);
       }},
      {"seven pages", "pages=\"2_3_5\"", "pages=\"2_2_3_4_5_6_7\"",
       [](AdManager& a) {
         // There are six slots. The first six items are stored, and the seventh has no slot and
         // counts as the error.
         EXPECT_EQ(a.AdInPages, (std::vector<int>{2, 2, 3, 4, 5, 6}));
       }},
      {"empty pages", "pages=\"2_3_5\"", "pages=\"\"",
       [](AdManager& a) {
         EXPECT_EQ(a.ShareUrl, "http://share.example/glimmerfold");
         // Unlike the rotation lists, the page switches are not cleared before reading, so a list
         // without a usable item leaves the six defaults in place.
         EXPECT_EQ(a.AdInPages, (std::vector<int>{1, 0, 0, 4, 0, 6}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    std::string doc = Replace(kCommon, c.from, c.to);
    // Guards the table itself: if kCommon changes and `from` no longer occurs in it, the case
    // would run on the unspoiled document.
    ASSERT_NE(doc, kCommon);
    // The more-games entries come after everything: a stop leaves them unread.
    ServeCommon(Replace(doc, "</GameData>", "<moregames mgImgLink1=\"@/menuad.png\" mgLinkto1=\"x\"/></GameData>"));
    ServeMenuAd(kMenuAd);
    BootAndSettle();
    c.check(Ads());
    EXPECT_EQ(Count("XML error"), 1);
    EXPECT_TRUE(Ads().MgImgLinkList.empty());
  }
}

// RateCoins is read as a whole number and lcaddelay as a decimal, in that order. A bad coin value
// therefore leaves the delay at 0 although "1" is valid, while a bad delay leaves the coins
// already stored, as with "3" and "1e3".
TEST_F(XMLReaderTest, NumberForms) {
  struct Case {
    const char* coins;  // RateCoins
    const char* delay;  // lcaddelay
    bool good;
    int rateCoins;
    float lcDelay;
  };
  // Blanks and tabs around a number and one sign are accepted. Refused are a fraction for a whole
  // number, two signs, empty text, hexadecimal, exponents, "nan", a decimal comma, and
  // 99999999999, which is beyond a 32-bit int and is not wrapped or clipped.
  const Case cases[] = {
      {" 7 ", "\t2.5 ", true, 7, 2.5f},  {"+7", "+.5", true, 7, 0.5f}, {"-7", "-1", true, -7, -1},
      {"7.5", "1", false, 0, 0},         {"+-7", "1", false, 0, 0},    {"", "1", false, 0, 0},
      {"99999999999", "1", false, 0, 0}, {"0x10", "1", false, 0, 0},   {"3", "1e3", false, 3, 0},
      {"3", "nan", false, 3, 0},         {"3", "1,5", false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.coins) + " / " + c.delay);
    Restart();
    ServeCommon(Replace(Replace(kCommon, "RateCoins=\"150\"", std::string("RateCoins=\"") + c.coins + "\""),
                        "lcaddelay=\"1.5\"", std::string("lcaddelay=\"") + c.delay + "\""));
    ServeMenuAd(kMenuAd);
    BootAndSettle();
    EXPECT_EQ(Ads().RateCoins, c.rateCoins);
    EXPECT_FLOAT_EQ(Ads().LcAdDelay, c.lcDelay);
    EXPECT_EQ(Count("XML error"), c.good ? 0 : 1);
  }
}

// The common document fails in a different way in each case, while the menu-ad document is broken
// throughout. Neither failure may change AdManager's defaults.
TEST_F(XMLReaderTest, BrokenOrUnreachableDocumentsKeepTheDefaults) {
  struct Case {
    const char* what;
    std::string common;  // empty: the server answers 404
    const char* logged;
    int parseErrors;  // the menu-ad document never parses
  };
  const std::vector<Case> cases = {
      {"parse error", "<GameData><Coins RateCoins=\"5\"></GameData>", "---------- ReadingXmlData", 2},
      {"request error", "", "---------- error DoSomething", 1},
      {"wrong root", "<Config><Coins RateCoins=\"5\" ShareCoins=\"5\"/></Config>", "XML error", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    if (c.common.empty())
      server.Serve("/ads2018/allcomman.xml", "", 404);
    else
      ServeCommon(c.common);
    ServeMenuAd("<games><common mimg=\"\" linkto=\"a\" MgLink=\"b\"");  // never closed
    BootAndSettle();
    // `logged` is read in two ways. For the parse error it names the entry that must be absent,
    // since reading must not begin; for the other two cases it names the entry expected once.
    EXPECT_EQ(Count(c.logged), c.parseErrors == 2 ? 0 : 1);  // a document that does not parse is not read
    EXPECT_EQ(Count("----------------Error loading :\n"), c.parseErrors);
    EXPECT_EQ(Ads().RateCoins, 0);
    EXPECT_EQ(Ads().RotationAdsList, (std::vector<int>{1, 2, 3}));
    // The broken document does hold MgLink="b" ahead of the place where it ends, so the empty
    // value shows that nothing is taken from a document that fails to parse.
    EXPECT_EQ(Ads().MgLink, "");
  }
}

// Pictures and targets are packed separately and then paired by slot. In the first case pictures 1
// and 3 move to slots 0 and 1, where /3.png meets t2, and t3 is dropped because there is no third
// picture. In the second case slots 1 and 2 have no target, so their pictures are not requested
// and the ready entry is not logged.
TEST_F(XMLReaderTest, MoreGamesListsArePackedAndOnlyEntriesWithATargetGetPictures) {
  struct Case {
    const char* what;
    std::string attributes;
    std::vector<std::string> links, targets;
    std::vector<int> hits;  // requests for /1.png, /2.png, /3.png
    bool listReady;
  };
  const std::vector<Case> cases = {
      {"links 1 and 3, targets 1 to 3",
       R"(mgImgLink1="@/1.png" mgImgLink3="@/3.png" mgLinkto1="t1" mgLinkto2="t2" mgLinkto3="t3")",
       {"/1.png", "/3.png"},
       {"t1", "t2"},
       {1, 0, 1},
       true},
      {"fewer targets than pictures",
       R"(mgImgLink1="@/1.png" mgImgLink2="@/2.png" mgImgLink3="@/3.png" mgLinkto1="t1")",
       {"/1.png", "/2.png", "/3.png"},
       {"t1"},
       {1, 0, 0},
       false},
      {"no pictures", R"(mgLinkto1="t1")", {}, {}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackHttpServer pictures;  // fresh counts per case
    for (const char* p : {"/1.png", "/2.png", "/3.png"}) pictures.Serve(p, kPng);
    Restart();
    // The picture addresses are filled in first, so the "@" replacement inside ServeCommon finds
    // none left in them and cannot send them to the other server.
    ServeMoreGames(Replace(c.attributes, "@", pictures.Url()));
    ServeMenuAd(kMenuAd);
    BootAndSettle();
    std::vector<std::string> links;
    for (auto& l : c.links) links.push_back(pictures.Url(l));
    EXPECT_EQ(Ads().MgImgLinkList, links);
    EXPECT_EQ(Ads().MgLinkToList, c.targets);
    ASSERT_EQ(Ads().MgImgList.size(), c.links.size());
    // The list has a slot for each link, and slots without a target stay empty.
    for (size_t i = 0; i < c.links.size(); ++i) EXPECT_EQ(bool(Ads().MgImgList[i]), i < c.targets.size()) << i;
    EXPECT_EQ(pictures.Hits("/1.png"), c.hits[0]);
    EXPECT_EQ(pictures.Hits("/2.png"), c.hits[1]);
    EXPECT_EQ(pictures.Hits("/3.png"), c.hits[2]);
    EXPECT_EQ(Count("------ more-games pictures ready"), c.listReady ? 1 : 0);
    // `pictures` is destroyed at the end of this pass, so its open requests have to end before
    // that.
    Web::WaitIdle(5);
  }
}

TEST_F(XMLReaderTest, ADuplicateLinkReusesADecodedPictureButFetchesAgainAfterAFailure) {
  server.Serve("/a.png", kPng);
  server.Serve("/broken.png", "not a picture");
  ServeMoreGames(R"(mgImgLink1="@/a.png" mgImgLink2="@/broken.png" mgImgLink3="@/a.png" mgImgLink4="@/broken.png" )"
                 R"(mgLinkto1="1" mgLinkto2="2" mgLinkto3="3" mgLinkto4="4")");
  ServeMenuAd(kMenuAd);
  BootAndSettle();
  auto& img = Ads().MgImgList;
  ASSERT_EQ(img.size(), 4u);
  // Slots 0 and 2 name the same address, and the second one takes the picture already decoded.
  EXPECT_EQ(server.Hits("/a.png"), 1);
  ASSERT_TRUE(img[0]);
  EXPECT_EQ(img[2], img[0]);  // the same picture in both slots
  EXPECT_EQ(img[0]->width, 2);
  // A failed picture leaves nothing to reuse, so slot 3 asks the server again.
  EXPECT_EQ(server.Hits("/broken.png"), 2);
  EXPECT_FALSE(img[1]);
  EXPECT_FALSE(img[3]);
  // The log counts from 1: picture 2 is slot 1. The second failure, in slot 3, has another number
  // and is not counted here.
  EXPECT_EQ(Count("------ more-games picture 2 not loaded"), 1);
  // The ready entry means that every slot was worked through, not that every picture loaded: two
  // of these four failed.
  EXPECT_EQ(Count("------ more-games pictures ready count=4"), 1);
  EXPECT_EQ(XMLReader::instance->NextMGIndex, 4);
}

TEST_F(XMLReaderTest, MenuAdEntryOfThisGameWinsOverCommon) {
  struct Case {
    std::string doc;
    const char* logged;
    const char* image;
    const char* exit;
  };
  // The second case renames this game's element, so the lookup misses it and falls back to
  // "common".
  const std::vector<Case> cases = {
      {kMenuAd, "---------- found", "/menuad.png", "/exit.html"},
      {Replace(kMenuAd, "<com.quorvane.glimmerfold", "<com.quorvane.other"), "not found", "/common.png",
       "/exit-common.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    Restart();
    ServeCommon(kCommon);
    ServeMenuAd(c.doc);
    BootAndSettle();
    EXPECT_EQ(Count(c.logged), 1);
    EXPECT_EQ(Ads().MenuAdImgLink, server.Url(c.image));
    EXPECT_EQ(Ads().ExitLink, server.Url(c.exit));
    EXPECT_EQ(Ads().MgLink, server.Url("/mg.html"));
    EXPECT_TRUE(Ads().menuAdImg);
  }
  // The counts cover both cases, as the server survives Restart(). One hit each means that a case
  // fetched the picture of the chosen entry and not the other one.
  EXPECT_EQ(server.Hits("/menuad.png"), 1);
  EXPECT_EQ(server.Hits("/common.png"), 1);
}

TEST_F(XMLReaderTest, ReturningPlayerReachesTheMenuTheFrameAfterTheAdvertPictureArrives) {
  ServeCommon(kCommon);
  ServeMenuAd(kMenuAd);
  Boot();
  ASSERT_TRUE(RunUntil([this] { return bool(Ads().menuAdImg); }, 400));
  EXPECT_LT(Time::timeAsDouble(), 7.0);  // well before the 8-second fallback
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "Menu");
  EXPECT_EQ(Count("-------- CallToOpenMenuScene IsFromXml=true"), 1);
  // The reader came along into the menu scene; the later timer does nothing.
  EXPECT_TRUE(XMLReader::instance);
  // Nine more seconds carry the game past the 8-second fallback, which must not open the menu a
  // second time.
  world.Seconds(9);
  EXPECT_EQ(Count("-------- CallToOpenMenuScene"), 1);
}

TEST_F(XMLReaderTest, TheMoreGamesPicturesKeepComingAfterTheMenuHasOpened) {
  server.Serve("/slow.png", kPng, 200, 400);
  ServeMoreGames(R"(mgImgLink1="@/slow.png" mgImgLink2="@/menuad.png" mgLinkto1="1" mgLinkto2="2")");
  ServeMenuAd(kMenuAd);
  Boot();
  ASSERT_TRUE(world.Until("Menu", 5));
  // The list gets its full size before the pictures arrive, so code that reads it has to expect
  // empty slots.
  ASSERT_TRUE(RunUntil([this] { return Ads().MgImgList.size() == 2; }, 5));
  EXPECT_FALSE(Ads().MgImgList[0]);  // still on the wire
  // The second picture is quick to serve but still comes after the slow one, because its request
  // waits for the first to finish.
  ASSERT_TRUE(RunUntil([this] { return bool(Ads().MgImgList.at(1)); }, 300));
  EXPECT_TRUE(Ads().MgImgList[0]);  // fetched one after the other
  EXPECT_EQ(world.Scene(), "Menu");
  EXPECT_EQ(Count("------ more-games pictures ready count=2"), 1);
}

// None of the cases yields a picture, so the picture cannot open the menu and the timer has to.
// The last case names the common XML document as its picture: the request succeeds but the answer
// cannot be decoded.
TEST_F(XMLReaderTest, WithoutAnAdvertPictureTheMenuWaitsForTheFallback) {
  struct Case {
    const char* what;
    std::string mimg;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"empty mimg", "", nullptr},
      {"picture request fails", "@/gone.png", "menuAd not loaded=HTTP 404"},
      {"not a picture", "@/ads2018/allcomman.xml", "menuAd not loaded="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    ServeCommon(kCommon);
    ServeMenuAd("<games><common mimg=\"" + c.mimg + "\" linkto=\"a\" MgLink=\"b\" exitLink=\"c\"/></games>");
    // The server's counts carry over from earlier cases, so the check below uses the difference.
    const int before = server.TotalHits();
    Boot();
    // Together with the next two checks this brackets the 8-second fallback: still in Boot after
    // 7.8 seconds, in the menu at most half a second later.
    world.Seconds(7.8);
    EXPECT_EQ(world.Scene(), "Boot");
    EXPECT_TRUE(world.Until("Menu", 0.5));
    // The links of the entry are stored even though its picture is missing.
    EXPECT_EQ(Ads().ExitLink, "c");
    EXPECT_FALSE(Ads().menuAdImg);
    EXPECT_EQ(server.TotalHits() - before, c.mimg.empty() ? 2 : 3);  // the documents, and the picture if named
    if (c.logged) {
      EXPECT_EQ(Count(c.logged), 1);
    }
  }
}

TEST_F(XMLReaderTest, TheAdvertUnderTheWelcomeGiftWaitsForTheGiftToClose) {
  // Takes back the returning player of SetUp, so the welcome gift page opens during boot.
  PrefStore::DeleteKey(PrefKeys::IsGotWelcomeGift);
  ServeCommon(kCommon);
  ServeMenuAd(kMenuAd);
  BootAndSettle();
  ASSERT_TRUE(Ads().menuAdImg);
  // The picture has arrived by now, which would take a returning player to the menu at once. Here
  // the open gift page holds that back.
  world.Seconds(2);
  EXPECT_EQ(world.Scene(), "Boot");
  ASSERT_TRUE(WelcomeGiftPage::instance->gameObject().activeSelf());
  WelcomeGiftPage::instance->Close();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "Menu");
  // The flag is false because closing the gift opened the menu, not the arrival of the picture.
  EXPECT_EQ(Count("-------- CallToOpenMenuScene IsFromXml=false"), 1);
  EXPECT_EQ(Count("-------- CallToOpenMenuScene IsFromXml=true"), 0);
}

TEST_F(XMLReaderTest, TheMenuAdDocumentFollowsTheGameCategory) {
  using C = AdManager::GameCategory;
  BuildSettings::Override("menu_ad_xml_base=http://docs.example/x/");
  struct Case {
    C category;
    const char* file;
  } cases[] = {{C::Driving, "Driving.xml"}, {C::Simulation, "Simulation.xml"}, {C::Action, "Action.xml"},
               {C::Racing, "Racing.xml"},   {C::Casual, "Casual.xml"},         {C::Tapping, "Tapping.xml"},
               {C::Match3, "Match3.xml"},   {C::Other, "Innovative.xml"}};
  // The address is worked out from the settings and the category alone, so this part needs no
  // boot.
  for (Case c : cases) EXPECT_EQ(AdManager::MenuAdXmlUrl(c.category), std::string("http://docs.example/x/") + c.file);
  // A value outside the enumeration gives an empty address rather than some other category's file.
  EXPECT_EQ(AdManager::MenuAdXmlUrl(C(9)), "");
  // Without a full address the host setting and the fixed folder are used.
  BuildSettings::Override("menu_ad_xml_base=");
  BuildSettings::Override("remote_host=https://cfg.example");
  EXPECT_EQ(AdManager::MenuAdXmlUrl(C::Other), "https://cfg.example/catergoryxmls/Innovative.xml");

  // The boot scene takes the category from the settings and fetches that document.
  BuildSettings::Override("menu_ad_xml_base=" + server.Url("/catergoryxmls/"));
  BuildSettings::Override("game_category=Other");
  ServeCommon(kCommon);
  // ServeMenuAd() serves Action.xml, so the document for this category is put in place by hand.
  server.Serve("/catergoryxmls/Innovative.xml", Replace(kMenuAd, "@", server.Url()));
  BootAndSettle();
  EXPECT_EQ(Ads().MenuAdUrl, server.Url("/catergoryxmls/Innovative.xml"));
  EXPECT_EQ(server.Hits("/catergoryxmls/Innovative.xml"), 1);
  EXPECT_EQ(Ads().MenuAdImgLink, server.Url("/menuad.png"));
}

TEST_F(XMLReaderTest, DefaultAddressesComeFromTheHostSettings) {
  // Drops the full addresses that SetUp put in place; otherwise they would win over the host
  // settings tested here.
  BuildSettings::Reset();
  BuildSettings::Override("remote_host=https://cfg.example");
  BuildSettings::Override("share_host=https://lnk.example");
  Reachability::Set(NetworkReachability::NotReachable);  // nothing is fetched from those hosts in a test
  // Boot() is enough, since the addresses are set at the start and no answers are awaited.
  Boot();
  EXPECT_EQ(Ads().AllCommonUrl, "https://cfg.example/ads2018/allcomman.xml");
  EXPECT_EQ(Ads().MenuAdUrl, "https://cfg.example/catergoryxmls/Action.xml");
  EXPECT_EQ(Ads().ShareUrl, "https://lnk.example/halvornbrellix/fb");
}

}  // namespace
