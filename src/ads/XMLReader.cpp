/*
 * Fetches two remote documents at start and copies their values into AdManager, which holds them
 * as its configuration. Start launches both fetches as separate coroutines; each waits for its
 * answer, keeps the root element in a member and calls the matching read method. Values are stored
 * one at a time in a fixed order, so a bad one stops the reading with the earlier ones applied and
 * the later ones untouched. The common document ends in a chain of more-games picture downloads,
 * one after the other; the menu-ad document ends in the menu picture, whose arrival can open the
 * menu scene.
 */
#include "ads/XMLReader.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "engagement/LCMoreGames.h"
#include "engagement/MenuAdPage.h"
#include "engagement/WebViewController.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/services/WebRequest.h"
#include "platform/services/XmlDocument.h"
#include "platform/visual/Picture.h"

namespace glimmerfold {

namespace {

// Shared by the document and picture requests, so one setting bounds them all.
WebOptions RequestOptions() {
  WebOptions options;
  options.timeoutSeconds = BuildSettings::GetFloat("web_timeout_s");
  return options;
}

std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal integer with an optional sign; blanks around it are allowed.
std::optional<int> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a leading minus but no plus, so the plus is removed by hand. Without the
  // test below, "+-5" would then pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // one sign only
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the "a" and is refused, and so is 2147483648,
  // which reports out of range for an int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A decimal number of seconds ("2", "1.5", "-0.25"); blanks around it are allowed.
std::optional<float> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  // The fixed format knows no exponent, so "1e3" stops at the "e" and fails the end test. The
  // words "inf" and "nan" do parse, which is why the result is also tested for being finite.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return float(value);
}

// Reads attributes of the first child elements of a document's root, logging one error line
// for the first value that is missing or not a number; after that every read fails, so the
// reading stops at that point and keeps what was stored before.
class Values {
 public:
  explicit Values(XmlElement root) : root_(std::move(root)) {}

  std::optional<std::string> Text(const char* element, const char* attribute) {
    if (failed_) return std::nullopt;
    XmlElement e = root_.Child(element);
    if (!e) return Fail("---------- XML error: \"" + root_.name() + "\" has no element \"" + element + "\"");
    std::optional<std::string> value = e.Attribute(attribute);
    if (!value)
      return Fail("---------- XML error: \"" + std::string(element) + "\" has no attribute \"" + attribute + "\"");
    return value;
  }

  bool TextInto(const char* element, const char* attribute, std::string& into) {
    std::optional<std::string> text = Text(element, attribute);
    // The target is written on success only; on failure it keeps the default or preset it had.
    if (text) into = std::move(*text);
    return bool(text);
  }

  bool Integer(const char* element, const char* attribute, int& into) {
    std::optional<std::string> text = Text(element, attribute);
    if (!text) return false;
    std::optional<int> value = ParseInteger(*text);
    if (!value) return NotANumber(attribute, *text);
    into = *value;
    return true;
  }

  bool Decimal(const char* element, const char* attribute, float& into) {
    std::optional<std::string> text = Text(element, attribute);
    if (!text) return false;
    std::optional<float> value = ParseDecimal(*text);
    if (!value) return NotANumber(attribute, *text);
    into = *value;
    return true;
  }

  // "3_8_15": the list is cleared, then every item appended in order until one is not a
  // number (an empty value or an empty item is not one).
  bool IntegerList(const char* element, const char* attribute, std::vector<int>& into) {
    std::optional<std::string> text = Text(element, attribute);
    if (!text) return false;
    // Clearing waits until the attribute is known to exist, so a missing one leaves the old list
    // whole. A bad item comes too late for that: "3_x_15" leaves just 3, and an empty value leaves
    // an empty list.
    into.clear();
    return EachItem(attribute, *text, [&](int, int value) {
      into.push_back(value);
      return true;
    });
  }

  // Items into slots 0, 1, ... of a fixed array; an item beyond the last slot stops the reading.
  bool IntegerSlots(const char* element, const char* attribute, std::vector<int>& slots, size_t count) {
    std::optional<std::string> text = Text(element, attribute);
    if (!text) return false;
    // The array is only ever lengthened, and slots the text does not reach keep their values:
    // "1_0" sets slots 0 and 1 and leaves slots 2 to 5 as they were.
    if (slots.size() < count) slots.resize(count, 0);
    return EachItem(attribute, *text, [&](int k, int value) {
      if (size_t(k) >= count) {
        Fail("---------- XML error: \"" + std::string(attribute) + "\" has more than " + std::to_string(count) +
             " items; the first " + std::to_string(count) + " are kept");
        return false;
      }
      slots[size_t(k)] = value;
      return true;
    });
  }

 private:
  // Splits the text at underscores and hands each number with its position to `store`, which
  // returns false to stop early. Items before a bad one have already been stored by then, so the
  // callers can end up with a partly filled list.
  template <class Store>
  bool EachItem(const char* attribute, const std::string& text, Store store) {
    std::string_view rest = text;
    for (int k = 0;; ++k) {
      size_t cut = rest.find('_');
      std::string_view item = rest.substr(0, cut);
      std::optional<int> value = ParseInteger(item);
      // "3_8_15" gives 3, 8 and 15 at positions 0, 1 and 2. A trailing underscore, as in "3_8_",
      // yields an empty last item and is refused here.
      if (!value) return NotANumber(attribute, text, std::string(item));
      if (!store(k, *value)) return false;
      // This test has to precede the cut below: npos + 1 wraps to 0, so nothing would be removed
      // and the last item would be read again without end.
      if (cut == std::string_view::npos) return true;
      rest.remove_prefix(cut + 1);
    }
  }

  bool NotANumber(const char* attribute, const std::string& text, const std::string& item = {}) {
    std::string line = "---------- XML error: \"" + std::string(attribute) + "\" is not a number: \"" + text + "\"";
    if (item != text) line += " (item \"" + item + "\")";
    Fail(line);
    return false;
  }

  // The nullopt result lets Text log, set the flag and return in one statement. Once the flag is
  // set, Text answers nothing more, so a document gives one error line from this class at most.
  std::nullopt_t Fail(const std::string& line) {
    failed_ = true;
    LogError(line + "; the rest of the document is not read");
    return std::nullopt;
  }

  XmlElement root_;
  bool failed_ = false;
};

// Parses a document's answer; false (one error line) when the request failed or the text is
// not XML, and the values keep their defaults.
bool ParseAnswer(WebRequest& request, XmlDocument& doc) {
  if (!request.ok()) {
    LogError("---------- error DoSomething: " + request.url + ": " + request.error);
    return false;
  }
  if (!doc.Parse(request.text())) {
    LogError("----------------Error loading :\n" + doc.error);
    return false;
  }
  return true;
}

// The page existing is not enough: it counts as showing only while its object and all the parents
// are active.
bool WelcomeGiftShowing() {
  return WelcomeGiftPage::instance && WelcomeGiftPage::instance->gameObject().activeInHierarchy();
}

}  // namespace

void XMLReader::Awake() { instance = this; }

// The two loads do not depend on each other; if one fails, the other still applies its values.
void XMLReader::Start() {
  StartCoroutine(LoadAllCommonXML());
  StartCoroutine(LoadMenuAdXML());
}

Routine XMLReader::LoadAllCommonXML() {
  if (!AdManager::isWifi_OR_Data_Availble()) {
    Log("No Internet Connection to get XML data");
    co_return;
  }
  if (!AdManager::instance) {
    LogError("---------- XMLReader: no AdManager in the boot scene; the common document is not read");
    co_return;
  }
  std::shared_ptr<WebRequest> request = WebRequest::Get(AdManager::instance->AllCommonUrl, RequestOptions());
  // The coroutine's own shared pointer keeps the request alive across the wait, so the answer can
  // still be read afterwards.
  co_await WaitFor(request);
  XmlDocument doc;
  if (!ParseAnswer(*request, doc)) co_return;
  MainNode = doc.Child("GameData");
  ReadAllCommonXmlData();
}

Routine XMLReader::LoadMenuAdXML() {
  if (!AdManager::isWifi_OR_Data_Availble()) {
    Log("No Internet Connection to get XML data");
    co_return;
  }
  if (!AdManager::instance) {
    LogError("---------- XMLReader: no AdManager in the boot scene; the menu-ad document is not read");
    co_return;
  }
  std::shared_ptr<WebRequest> request = WebRequest::Get(AdManager::instance->MenuAdUrl, RequestOptions());
  co_await WaitFor(request);
  XmlDocument doc;
  if (!ParseAnswer(*request, doc)) co_return;
  MainMenuAdNode = doc.Child("games");
  ReadMenuAdXmlData();
}

void XMLReader::ReadAllCommonXmlData() {
  Log("---------- ReadingXmlData ------------");
  // Looked up anew instead of being passed in, because the coroutine has waited for the network
  // since its own check.
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  if (!MainNode) {
    LogError("---------- XML error: the common document's root is not \"GameData\"; nothing is read");
    return;
  }
  Values v(MainNode);
  if (!v.IntegerList("PopUpLvls", "RateInLvls", ads->RatingPopInLevels)) return;
  if (!v.IntegerList("PopUpLvls", "ShareInLvls", ads->SharingPopInLevels)) return;
  if (!v.Integer("Coins", "RateCoins", ads->RateCoins)) return;
  if (!v.Integer("Coins", "ShareCoins", ads->ShareCoins)) return;
  // Copies are needed because IntegerList clears its target before reading. The && skips the
  // second list when the first one fails, yet the first may already be cut short, and the
  // comparison below detects that.
  const std::vector<int> oldAds = ads->RotationAdsList, oldVideos = ads->RotationVideoAdsList;
  bool rotations = v.IntegerList("AdType", "RotationType", ads->RotationAdsList) &&
                   v.IntegerList("AdType", "RotationRewardType", ads->RotationVideoAdsList);
  if (!rotations) {
    // A rotation list changed before the reading stopped: place the rotation on it anyway,
    // so no position points past the end of a shorter list.
    if (ads->RotationAdsList != oldAds || ads->RotationVideoAdsList != oldVideos) ads->SetInitialAdIndex();
    return;
  }
  ads->SetInitialAdIndex();

  if (!v.TextInto("Desc", "RateDesc", ads->RateDesc)) return;
  if (!v.TextInto("Desc", "ShareDesc", ads->ShareDesc)) return;
  if (!v.Decimal("Addelay", "lcaddelay", ads->LcAdDelay)) return;
  if (!v.Decimal("Addelay", "lfaddelay", ads->LfAdDelay)) return;
  if (!v.Decimal("Addelay", "prelfdelay", ads->PreLfAdDelay)) return;
  if (!v.Decimal("Addelay", "upldelay", ads->LsAdDelay)) return;
  // One value of the document serves both the level page and the gun page.
  ads->UpgradeAdDelay = ads->LsAdDelay;
  if (!v.Integer("Addelay", "Addelay", ads->AdDelay)) return;
  ads->LastAdShownTime = -float(ads->AdDelay);  // the first interstitial needs no wait
  if (!v.TextInto("shareLink", "urlFB", ads->ShareUrl)) return;
  // With "1_0_3_4_5_6" every page switch is on except slot 1, since slot k counts as on only when
  // it holds k + 1.
  if (!v.IntegerSlots("AdIn", "pages", ads->AdInPages, 6)) return;

  MoreGamesNode = MainNode.Child("moregames");
  if (!MoreGamesNode) return;
  // Numbered attributes: missing numbers are skipped, so the lists are packed.
  ads->MgImgLinkList.clear();
  for (int k = 1; k <= 10; ++k)
    if (auto link = MoreGamesNode.Attribute("mgImgLink" + std::to_string(k))) ads->MgImgLinkList.push_back(*link);
  const int n = int(ads->MgImgLinkList.size());
  ads->MgLinkToList.clear();
  for (int k = 1; k <= n; ++k)
    if (auto link = MoreGamesNode.Attribute("mgLinkto" + std::to_string(k))) ads->MgLinkToList.push_back(*link);
  // One null slot per picture link must exist before the chain starts: DownloadImg writes by
  // index, and IsFoundMGLink takes null as not fetched.
  ads->MgImgList.assign(size_t(n), nullptr);
  if (n == 0) return;
  // Only the first download starts here; each one starts its successor when it is done, so the
  // requests never run side by side.
  StartCoroutine(DownloadImg(ads->MgImgLinkList[0], 0));
}

void XMLReader::ReadMenuAdXmlData() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  if (!MainMenuAdNode) {
    LogError("---------- XML error: the menu-ad document's root is not \"games\"; nothing is read");
    return;
  }
  // This game's own entry, or the one for every game.
  XmlElement entry = MainMenuAdNode.Child(Application::identifier);
  if (entry) {
    Log("---------- found");
  } else {
    Log("not found");
    entry = MainMenuAdNode.Child("common");
    if (!entry) {
      LogError("---------- XML error: \"games\" has neither \"" + Application::identifier +
               "\" nor \"common\"; the rest of the document is not read");
      return;
    }
  }
  auto attribute = [&](const char* name, std::string& into) {
    std::optional<std::string> value = entry.Attribute(name);
    if (!value) {
      LogError("---------- XML error: \"" + entry.name() + "\" has no attribute \"" + name +
               "\"; the rest of the document is not read");
      return false;
    }
    into = *value;
    return true;
  };
  // The order matters when an attribute is missing: the addresses before it are already stored,
  // those after it are not looked at, and neither the web view call nor the picture download below
  // happens.
  if (!attribute("mimg", ads->MenuAdImgLink) || !attribute("linkto", ads->MenuAdLinkTo) ||
      !attribute("MgLink", ads->MgLink) || !attribute("exitLink", ads->ExitLink))
    return;
  if (WebViewController::instance) WebViewController::instance->LoadDummyUrls();
  // With an empty address no download starts, so LoadMenuAd does not open the menu; that is left
  // to the timed wait of the boot steps.
  if (!ads->MenuAdImgLink.empty()) StartCoroutine(LoadMenuAd());
}

// One link of the picture chain. The address is taken by value because the coroutine suspends and
// must not depend on an element of a list that can be refilled meanwhile.
Routine XMLReader::DownloadImg(std::string url, int Index) {
  const int found = IsFoundMGLink(Index);
  NextMGIndex = Index + 1;
  if (found == -1) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(url, RequestOptions());
    co_await WaitFor(request);
    std::string error = request->error;
    std::optional<Picture> picture;
    if (request->ok()) picture = Picture::Decode(request->bytes(), &error);
    AdManager* ads = AdManager::instance.get();
    // Both the object and the list size are checked again, since either can have changed during
    // the wait.
    if (!ads || size_t(Index) >= ads->MgImgList.size()) co_return;
    // A failed answer leaves the slot empty, so a later entry with the same link fetches it again.
    if (picture) {
      ads->MgImgList[size_t(Index)] = std::make_shared<Picture>(std::move(*picture));
    } else {
      LogError("------ more-games picture " + std::to_string(Index + 1) + " not loaded: " + url + ": " + error);
    }
  } else if (AdManager* ads = AdManager::instance.get()) {
    // The slots share one picture. For links A, B, A the third entry finds slot 0 filled and makes
    // no request.
    ads->MgImgList[size_t(Index)] = ads->MgImgList[size_t(found)];
  }
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  // Only entries with a link target get a picture.
  if (NextMGIndex < int(ads->MgLinkToList.size()) && NextMGIndex < int(ads->MgImgLinkList.size()))
    StartCoroutine(DownloadImg(ads->MgImgLinkList[size_t(NextMGIndex)], NextMGIndex));
  if (!moreGamesListBuilt_ && NextMGIndex >= int(ads->MgImgList.size())) {
    // The chain has reached the last slot: the level complete page's more-games list is built
    // here, once (its pictures fill in as they arrive).
    moreGamesListBuilt_ = true;
    Log("------ more-games pictures ready count=" + std::to_string(ads->MgImgList.size()));
    if (LCMoreGames::instance && !LCMoreGames::instance->IsCreatedMGList)
      LCMoreGames::instance->CreateMGList(int(ads->MgImgList.size()));
  }
}

// Finds another entry with the same link whose picture is already in, or gives -1. Because the
// chain fills slots in rising order, a match is normally an earlier entry.
int XMLReader::IsFoundMGLink(int Index) {
  AdManager* ads = AdManager::instance.get();
  if (!ads || Index < 0 || size_t(Index) >= ads->MgImgLinkList.size()) return -1;
  const std::string& link = ads->MgImgLinkList[size_t(Index)];
  for (size_t i = 0; i < ads->MgImgLinkList.size(); ++i) {
    if (int(i) == Index) continue;
    // The filled-slot test makes a failed download count as no match, and the size test guards the
    // index, as links and pictures are separate lists.
    if (ads->MgImgLinkList[i] == link && i < ads->MgImgList.size() && ads->MgImgList[i]) return int(i);
  }
  return -1;
}

Routine XMLReader::LoadMenuAd() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) co_return;
  std::shared_ptr<WebRequest> request = WebRequest::Get(ads->MenuAdImgLink, RequestOptions());
  co_await WaitFor(request);
  std::string error = request->error;
  std::optional<Picture> picture;
  if (request->ok()) picture = Picture::Decode(request->bytes(), &error);
  // The pointer taken before the wait may be stale by now, so it is fetched again before use.
  ads = AdManager::instance.get();
  if (!ads) co_return;
  if (!picture) {
    LogError("menuAd not loaded=" + error);
    co_return;
  }
  // The picture is stored before the page is told, so it is in place when SetMenuAdTexture runs.
  ads->menuAdImg = std::make_shared<Picture>(std::move(*picture));
  if (MenuAdPage::instance) MenuAdPage::instance->SetMenuAdTexture();
  // The menu opens from here only when the welcome gift is already recorded and its page is not
  // up; otherwise a first start would leave the gift behind. The coroutine runs on AdManager, not
  // on this reader, and OpenMenuScene does nothing if the timed wait has already asked for the
  // menu.
  if (!WelcomeGiftShowing() && PrefStore::GetString(PrefKeys::IsGotWelcomeGift, "false") == "true")
    ads->StartCoroutine(ads->OpenMenuScene(0, true));
}

void XMLReader::Fields(FieldTable& t) { GF_FIELDS(t, NextMGIndex); }

}  // namespace glimmerfold
