/*
 * Checks the XML reader on a well-formed menu advert, on lookups that find nothing, and on broken
 * input. A document is parsed once and then walked through lightweight elements; an element that
 * was not found is falsy but can still be asked for children, attributes and text, so calls chain
 * without a check at each step. After a failed parse the error text is set and the earlier content
 * is gone.
 */
#include <gtest/gtest.h>

#include "platform/services/XmlDocument.h"

namespace {

constexpr const char* kMenuAd = R"(<?xml version="1.0" encoding="utf-8"?>
<games>
  <!-- the menu advert, then the more-games list -->
  <game name="Skyline Drift" icon="https://img.example/a.png" link="market://details?id=a"/>
  <note>ignored</note>
  <game name="Harbour Chef" icon="https://img.example/b.png"><![CDATA[Cook & serve]]></game>
</games>)";

TEST(XmlDocumentTest, ReadsElementsAttributesAndTexts) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse(kMenuAd)) << doc.error;
  XmlElement games = doc.Child("games");
  ASSERT_TRUE(games);
  EXPECT_EQ(doc.root().name(), "games");

  auto list = games.Children("game");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Attribute("name"), "Skyline Drift");
  EXPECT_EQ(list[1].AttributeOr("link", "none"), "none");
  EXPECT_EQ(list[1].Text(), "Cook & serve");
  // The two games and the note; the XML comment and the line breaks between elements are not
  // counted.
  EXPECT_EQ(games.Children().size(), 3u);
  EXPECT_EQ(games.Child("note").Text(), "ignored");
  EXPECT_EQ(games.Child("game").Attribute("icon"), "https://img.example/a.png");
}

TEST(XmlDocumentTest, MissingPartsGiveEmptyAnswers) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse("<GameData><AdSettings delay=\"\"/></GameData>"));
  XmlElement ads = doc.Child("GameData").Child("AdSettings");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads.Attribute("delay"), "");            // present but empty
  EXPECT_EQ(ads.Attribute("Delay"), std::nullopt);  // names are case-sensitive
  EXPECT_EQ(ads.Text(), "");

  // "Missing" already yields an empty element, and asking that one for "Deeper" has to yield
  // another instead of failing.
  XmlElement none = doc.Child("GameData").Child("Missing").Child("Deeper");
  EXPECT_FALSE(none);
  EXPECT_EQ(none.name(), "");
  EXPECT_EQ(none.Attribute("x"), std::nullopt);
  EXPECT_EQ(none.AttributeOr("x", "def"), "def");
  EXPECT_TRUE(none.Children().empty());
  EXPECT_FALSE(doc.Child("AdSettings"));  // only top-level elements of the document
}

// The mismatch offset points at the name in the closing tag: "<games>" takes 7 characters and the
// game tag 15, so "</" stands at 22 and the name at 24.
TEST(XmlDocumentTest, ParseErrorsNameTheProblemAndOffset) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "No document element found at offset 0"},
      {"   \n", "No document element found"},
      {"<games><game name=\"a\"></games>", "Start-end tags mismatch at offset 24"},
      {"<games", "Error parsing start element tag at offset"},
      {"<html>404 Not Found</html", "Error parsing end element tag"},
      {"not xml at all", "No document element found"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    XmlDocument doc;
    // A successful parse comes first in each round, so the checks below can show that a failure
    // does not leave the old tree behind.
    ASSERT_TRUE(doc.Parse("<old/>"));
    EXPECT_FALSE(doc.Parse(c.text));
    EXPECT_EQ(doc.error.rfind(c.error, 0), 0u) << doc.error;
    EXPECT_FALSE(doc.root());  // what was parsed before is gone
    EXPECT_FALSE(doc.Child("old"));
  }
}

TEST(XmlDocumentTest, ElementsOutliveTheirDocument) {
  XmlElement game;
  {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse(kMenuAd));
    game = doc.Child("games").Child("game");
  }
  // The document is destroyed by now, so the element itself must keep the parsed tree alive.
  EXPECT_EQ(game.Attribute("name"), "Skyline Drift");
}

}  // namespace
