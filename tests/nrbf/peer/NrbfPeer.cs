// The .NET side of the NRBF interop tests: our three record kinds (level save, board, level
// definition) as plain [Serializable] C# classes, written and read by Mono's BinaryFormatter.
// What it writes must read back in our C++ reader and what our writer makes must read back
// here, so our save files are checked against .NET's own encoder and decoder.
//
// Built as the assembly "Quibblox" 1.0.0.0, so the library and class names in the stream are
// the ones our writer uses.
//
//   mono Quibblox.exe write level-save FILE LEVEL STARS BEST
//   mono Quibblox.exe write board FILE MONSTER_COUNT [VALUE,X,Y ...]
//   mono Quibblox.exe write level FILE LEVEL TIME_CAP BOSS INITIAL COUNTS TYPES ROW1 ROW2 ROW3 ROW4
//   mono Quibblox.exe write probe FILE
//   mono Quibblox.exe read FILE
//
// Arrays are comma lists, "-" for an empty array and "null" for none. `read` prints the record
// on one line in the form the C++ tests build from their own reading.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class LevelSaveObject {
    public int levelNumber;
    public int levelStars;
    public int levelBestScore;
}

public class LevelBuilderBoard {
    [Serializable]
    public class SaveObject {
        public List<MonsterObject> monsters = new List<MonsterObject>();
        public int monsterCount;
    }

    [Serializable]
    public class MonsterObject {
        public int value;
        public int pointX;
        public int pointY;
    }
}

[Serializable]
public class LevelData {
    public int level;
    public int[] initialMonsters;
    public int[] monsterCount = new int[5];
    public int[] monsterTypes = new int[5];
    public float timeCap;
    public int[] rowOne = new int[4];
    public int[] rowTwo = new int[4];
    public int[] rowThree = new int[4];
    public int[] rowFour = new int[4];
    public bool bossLevel;
}

// Not a game record: covers the member kinds the three records do not use (strings, a null
// string, a nested class, a repeated class, a null object, an empty array).
[Serializable]
public class InteropProbe {
    public string name;
    public string nothing;
    public bool flag;
    public float ratio;
    public LevelSaveObject best;
    public LevelSaveObject second;
    public LevelSaveObject none;
    public int[] empty;
}

public static class NrbfPeer {
    static int[] ParseArray(string text) {
        if (text == "null") return null;
        if (text == "-") return new int[0];
        return text.Split(',').Select(s => int.Parse(s, CultureInfo.InvariantCulture)).ToArray();
    }

    static string ArrayText(int[] values) {
        if (values == null) return "null";
        if (values.Length == 0) return "-";
        return string.Join(",", values.Select(v => v.ToString(CultureInfo.InvariantCulture)));
    }

    static string FloatText(float value) { return value.ToString("R", CultureInfo.InvariantCulture); }
    static string BoolText(bool value) { return value ? "true" : "false"; }
    static string StringText(string value) { return value == null ? "null" : "\"" + value + "\""; }

    static string SaveText(LevelSaveObject save) {
        if (save == null) return "null";
        return save.levelNumber + "/" + save.levelStars + "/" + save.levelBestScore;
    }

    static object Build(string kind, string[] args) {
        switch (kind) {
            case "level-save":
                return new LevelSaveObject {
                    levelNumber = int.Parse(args[0]), levelStars = int.Parse(args[1]), levelBestScore = int.Parse(args[2])
                };
            case "board": {
                var board = new LevelBuilderBoard.SaveObject();
                board.monsterCount = int.Parse(args[0]);
                foreach (string entry in args.Skip(1)) {
                    int[] parts = ParseArray(entry);
                    board.monsters.Add(new LevelBuilderBoard.MonsterObject { value = parts[0], pointX = parts[1], pointY = parts[2] });
                }
                return board;
            }
            case "level":
                return new LevelData {
                    level = int.Parse(args[0]),
                    timeCap = float.Parse(args[1], CultureInfo.InvariantCulture),
                    bossLevel = args[2] == "true",
                    initialMonsters = ParseArray(args[3]),
                    monsterCount = ParseArray(args[4]),
                    monsterTypes = ParseArray(args[5]),
                    rowOne = ParseArray(args[6]),
                    rowTwo = ParseArray(args[7]),
                    rowThree = ParseArray(args[8]),
                    rowFour = ParseArray(args[9]),
                };
            case "probe":
                return new InteropProbe {
                    name = "Quibblox h\u00e9llo \u2713",
                    nothing = null,
                    flag = true,
                    ratio = 0.25f,
                    best = new LevelSaveObject { levelNumber = 1, levelStars = 3, levelBestScore = 100 },
                    second = new LevelSaveObject { levelNumber = 2, levelStars = 1, levelBestScore = 0 },
                    none = null,
                    empty = new int[0],
                };
        }
        throw new ArgumentException("unknown record kind " + kind);
    }

    static string Describe(object record) {
        var save = record as LevelSaveObject;
        if (save != null) {
            return "LevelSaveObject levelNumber=" + save.levelNumber + " levelStars=" + save.levelStars +
                   " levelBestScore=" + save.levelBestScore;
        }
        var board = record as LevelBuilderBoard.SaveObject;
        if (board != null) {
            string monsters = string.Join(" ", board.monsters.Select(m => m.value + "@" + m.pointX + "," + m.pointY));
            return "LevelBuilderBoard+SaveObject monsters=[" + monsters + "] monsterCount=" + board.monsterCount;
        }
        var level = record as LevelData;
        if (level != null) {
            return "LevelData level=" + level.level + " initialMonsters=" + ArrayText(level.initialMonsters) +
                   " monsterCount=" + ArrayText(level.monsterCount) + " monsterTypes=" + ArrayText(level.monsterTypes) +
                   " timeCap=" + FloatText(level.timeCap) + " rowOne=" + ArrayText(level.rowOne) +
                   " rowTwo=" + ArrayText(level.rowTwo) + " rowThree=" + ArrayText(level.rowThree) +
                   " rowFour=" + ArrayText(level.rowFour) + " bossLevel=" + BoolText(level.bossLevel);
        }
        var probe = record as InteropProbe;
        if (probe != null) {
            return "InteropProbe name=" + StringText(probe.name) + " nothing=" + StringText(probe.nothing) +
                   " flag=" + BoolText(probe.flag) + " ratio=" + FloatText(probe.ratio) + " best=" + SaveText(probe.best) +
                   " second=" + SaveText(probe.second) + " none=" + SaveText(probe.none) + " empty=" + ArrayText(probe.empty);
        }
        return "unexpected " + (record == null ? "null" : record.GetType().FullName);
    }

    public static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "write") {
                object record = Build(args[1], args.Skip(3).ToArray());
                using (var stream = File.Create(args[2])) {
                    new BinaryFormatter().Serialize(stream, record);
                }
                return 0;
            }
            if (args.Length == 2 && args[0] == "read") {
                using (var stream = File.OpenRead(args[1])) {
                    Console.WriteLine(Describe(new BinaryFormatter().Deserialize(stream)));
                }
                return 0;
            }
            Console.Error.WriteLine("usage: Quibblox.exe write KIND FILE ARGS... | read FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine("peer: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
