#pragma once
// Fields and methods declared once, by identifier: the name the driver and Invoke see is the
// identifier itself, so the two cannot drift apart.
//
//   void GameManager::Fields(FieldTable& t) { GF_FIELDS(t, levelno, Tgcount, time); }
//   GameManager::GameManager() { GF_METHODS(wait, Check, LevelCompleted); }
//
// GF_FIELDS(t, a, b) is t.Add("a", a); t.Add("b", b);
// GF_METHODS(A, B) is RegisterMethod("A", [this] { A(); }); ... (inside a Behaviour).
// A field shown under another name than its member keeps an explicit t.Add("name", member).

#define GF_REFLECT_PARENS ()
#define GF_REFLECT_EXPAND(...) \
  GF_REFLECT_EXPAND3(GF_REFLECT_EXPAND3(GF_REFLECT_EXPAND3(GF_REFLECT_EXPAND3(__VA_ARGS__))))
#define GF_REFLECT_EXPAND3(...) \
  GF_REFLECT_EXPAND2(GF_REFLECT_EXPAND2(GF_REFLECT_EXPAND2(GF_REFLECT_EXPAND2(__VA_ARGS__))))
#define GF_REFLECT_EXPAND2(...) \
  GF_REFLECT_EXPAND1(GF_REFLECT_EXPAND1(GF_REFLECT_EXPAND1(GF_REFLECT_EXPAND1(__VA_ARGS__))))
#define GF_REFLECT_EXPAND1(...) __VA_ARGS__
// Applies macro(context, item) to every item (up to 256).
#define GF_REFLECT_EACH(macro, context, ...) \
  __VA_OPT__(GF_REFLECT_EXPAND(GF_REFLECT_EACH_STEP(macro, context, __VA_ARGS__)))
#define GF_REFLECT_EACH_STEP(macro, context, item, ...) \
  macro(context, item) __VA_OPT__(GF_REFLECT_EACH_AGAIN GF_REFLECT_PARENS(macro, context, __VA_ARGS__))
#define GF_REFLECT_EACH_AGAIN() GF_REFLECT_EACH_STEP

#define GF_REFLECT_FIELD(table, name) table.Add(#name, name);
#define GF_REFLECT_METHOD(unused, name) RegisterMethod(#name, [this] { name(); });

#define GF_FIELDS(table, ...) GF_REFLECT_EACH(GF_REFLECT_FIELD, table, __VA_ARGS__)
#define GF_METHODS(...) GF_REFLECT_EACH(GF_REFLECT_METHOD, ~, __VA_ARGS__)
