/*
 * Checks that the pictures, layouts, skeletons and sounds named by the sheets or by the code
 * really exist, and that colours can be read. Rows picks one or more sheets, indexing it picks
 * columns, and the Expect calls then test the cells and can be chained. Keys that stand in code
 * have no row to start from, so they are listed here by hand and must be kept in step with the
 * code that uses them.
 */
#include "content/ContentSheets.h"
#include "framework/StringExtension.h"

namespace qingya::content {
namespace {

using ContentAssets = EngineTest;
using SheetColumns = std::pair<const char*, const char*>;

// These three are values of the Type column in the equip sheet, so they have to change together
// with the data.
constexpr int kWeapon = 0;
constexpr int kMagicCircle = 3;
constexpr int kOrnament = 4;

/// For the keys that stand in the code, and not in a sheet.
void ExpectShipped(AssetKind kind, std::string_view keys) {
  // A missing key is reported without stopping the loop, so one run lists them all.
  for (const std::string& key : StringExtension::Split(keys, ' ')) {
    if (!Assets::Instance().Has(kind, key)) ADD_FAILURE() << key << " is missing";
  }
}

TEST_F(ContentAssets, EverySpriteThatARowNamesIsShipped) {
  // Both halves are lists parted by spaces, and every column is looked up in every sheet beside
  // it. Names must match the sheet's headings letter by letter, as with NameIcom.
  const SheetColumns pictures[] = {
      {"EXP element_Name", "Image"},
      {"LevelInfo", "ICON ICON2"},
      {"face_1", "Icon CharacterImage FateImage ElementImage"},
      {"roleImage", "Name Hand"},
      {"m_fate", "icon"},
      {"dujie2", "BreakthroughT"},
      {"EquipLevelInfo", "BGImage SkillBGImage MainSkillImage SystemImage RoleSkillBg MjSkillBg MjItemBg"},
      {"shopStyle", "Bg Title Role"},
      {"BattleMapBg", "Map"},
      {"experience", "NameIcom BG ItemBG"},
      {"NPC", "NameIcon Head Icon"},
      {"npcStyle", "RoleBg DesBg NameBg RoleItemBg"},
      {"luckInfo skin equip prop skill role_skill charName", "Icon"},
      {"skill_mj prop_mj fate_mj faction_mj buff_info_mj", "Icon"}};
  for (const auto& [sheets, columns] : pictures) Rows{sheets}[columns].ExpectAssets(AssetKind::Sprite);

  for (const int slot : {kWeapon, kMagicCircle, kOrnament})
    Rows("equip").Where("Type", slot)["ShineIcon"].ExpectAssets(AssetKind::Sprite);
  Rows("equip").Where("Type", kMagicCircle)["IconZ"].ExpectAssets(AssetKind::Sprite);
  // Filled is for columns that may be left blank; without it an empty cell would be looked up as a
  // picture.
  Rows(kChoiceSheets)["Inset"].Filled().ExpectAssets(AssetKind::Sprite);
  Rows("zx_1")["InsetList"].Entries().ExpectAssets(AssetKind::Sprite);
}

TEST_F(ContentAssets, EverySpriteThatTheCodeNamesIsShipped) {
  ExpectShipped(AssetKind::Sprite,
                "zhuxian yinyuan jiban tisheng xiajiang dj_31 dj_32 wq1_00 xuanyun "
                "lle_qd lle_xg lle_jy lle_boss lle_hf lle_qy lle_bx1 lle_bx2 lle_sd "
                "lle_b lle_y lle_l lle_x lle_s2 lle_f");
}

TEST_F(ContentAssets, EveryLifePeakRewardHasAGreyIcon) {
  for (const Row& reward : Rows("plot_jl")) {
    const int type = reward.Int("GetType");
    // A copy of the reward's own cell, of which only the text is replaced, so the made-up key is
    // still checked as part of that reward.
    Cell icon = reward.At("GetType");
    // Type 0 and type 1 have fixed icons. Higher types take the icon of their item, from prop for
    // type 3 and from skin otherwise, with the prefix chdf_ before it.
    icon.text = type == 0 ? "chdf_dj_31" : "chdf_dj_32";
    if (type > 1) {
      for (const Row& item : Rows(type == 3 ? "prop" : "skin", reward.Text("GameItemID")))
        icon.text = "chdf_" + item.Text("Icon");
    }
    Cells{icon}.ExpectAssets(AssetKind::Sprite);
  }
}

TEST_F(ContentAssets, EveryFigureAndEffectHasALayout) {
  Rows("skin")["Sit Battle Thunder"].ExpectAssets(AssetKind::Layout);
  const Rows monsters("F_monster_y F_monster_y_mj");
  // A model needs both a layout and a skeleton under the same key, hence the two chained checks.
  monsters["ModelName"].ExpectAssets(AssetKind::Layout).ExpectAssets(AssetKind::Skeleton);
  monsters["AttackEffect"].Filled().ExpectAssets(AssetKind::Layout);
  ExpectShipped(AssetKind::Layout,
                "sit playerRole flash lianji fanji jizhong yanchen huifu hunEffect xuanyun "
                "attackUp_zi attackUp_red hudun fangyuqianghua nlhuifu mihuifu");
}

TEST_F(ContentAssets, EverySoundHasARowAndAClip) {
  Rows("music")["Filename"].ExpectAssets(AssetKind::Sound);
  Rows("music")["Volume"].ExpectPositive();
  // Weapons must all name a sound, whereas the equip and tutorial rows checked further down may
  // leave Music empty.
  Rows("equip").Where("Type", kWeapon)["Music"].ExpectKeysOf("music");
  Rows("F_monster_y F_monster_y_mj")["AttackAudio"].ExpectKeysOf("music");
  Rows("plot")["Name"].ExpectKeysOf("music");
  Rows("equip tutorial")["Music"].Filled().ExpectKeysOf("music");

  constexpr std::string_view kMusic = "loading home game create fight hand thunder thunder_w kt_1 kt_2 kt_3";
  // Music must play the clip of its own name: the row fight has to hold the Filename fight.
  for (const std::string& name : StringExtension::Split(kMusic, ' '))
    Rows("music", name).ExpectSome()["Filename"].ExpectOneOf(name);
  constexpr std::string_view kEffects =
      "button box column plot eg qj jt jc fy deng gxhd lighting pb_1 pb_2 pb_3 jj_1 jj_2 fight_cf man_zxc1 "
      "man_skill_1 npc12_attack sad happy man_attack1 boss_alert win lose attack_man attack_npc";
  // For effects a row is enough, because the clips of all music rows were checked at the top of
  // this test.
  for (const std::string& name : StringExtension::Split(kEffects, ' ')) Rows("music", name).ExpectSome();
}

TEST_F(ContentAssets, ColoursParse) {
  Rows("EquipLevelInfo")["MjColor"].Expect(
      [](const Cell& cell) { return Color::Parse(cell.text).has_value(); }, "is no colour");
  // These colours are three numbers, red, green and blue, unlike MjColor, which is one text for
  // Color::Parse.
  Rows("face_1 npcStyle")["FontColor"].ExpectLength(3, 3).Entries().ExpectBetween(0, 255);
  Rows("npcStyle")["DesColor"].ExpectLength(3, 3).Entries().ExpectBetween(0, 255);
}

}  // namespace
}  // namespace qingya::content
