// The spell sets: each set builds the classes of its own blocks of ids and
// lives in its own directory. A set's function returns a new action for an
// id that has a class in the set, nullptr for any other id. A set that has
// no classes yet keeps a stub in its directory that answers nullptr; the set
// replaces it with its own table when its classes arrive.
#pragma once

class CSpell;
class CBattle;

CSpell* CreateBasicSpell(int id, int level, CBattle* battle);      // 10000-10099 (spells/basic)
CSpell* CreateChara500Spell(int id, int level, CBattle* battle);   // 500-599 (spells/chara500_549)
CSpell* CreateChara550Spell(int id, int level, CBattle* battle);   // 550-597 (spells/chara550_599), within 500-599
CSpell* CreateChara600Spell(int id, int level, CBattle* battle);   // 600-699 (spells/chara600_649)
CSpell* CreateChara650Spell(int id, int level, CBattle* battle);   // 650-698 (spells/chara650_699), within 600-699
CSpell* CreateChara700Spell(int id, int level, CBattle* battle);   // 700-899 (spells/chara700_899)
CSpell* CreateSubclassSpell(int id, int level, CBattle* battle);   // 1300-1499 (spells/subclass)
CSpell* CreateEnemy20000Spell(int id, int level, CBattle* battle); // 20000-20099 (spells/enemy20000_20099)
CSpell* CreateEnemy20100Spell(int id, int level, CBattle* battle); // 20100-20199 (spells/enemy20100_20149)
CSpell* CreateEnemy20150Spell(int id, int level, CBattle* battle); // 20150-20199 (spells/enemy20150_20199), within 20100-20199
CSpell* CreateEnemy20200Spell(int id, int level, CBattle* battle); // 20200-20299 (spells/enemy20200_20299)
CSpell* CreateEnemy20300Spell(int id, int level, CBattle* battle); // 20300-20399 (spells/enemy20300_20399)
CSpell* CreateEnemy20400Spell(int id, int level, CBattle* battle); // 20400-20499 (spells/enemy20400_20499)
CSpell* CreateEnemy20500Spell(int id, int level, CBattle* battle); // 20500-20699 (spells/enemy20500_20699)
