// Reference peer for the users and scores files: the record classes as the
// files name them, serialised by the runtime's own BinaryFormatter.
//
//   write-users <scenario> <file>   writes a users file, prints its values
//   write-scores <scenario> <file>  writes a scores file, prints its values
//   read-users <file>               reads a users file, prints its values
//   read-scores <file>              reads a scores file, prints its values
//   rewrite <in> <out>              reads any file and writes it again
//   time <file> <iterations>        times reading and writing a file in memory
//
// Printed values: one record per line; strings as "s:" + hex of their UTF-8
// bytes (or "null"), floats as the hex of their 32 bits.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum GAME_IDs {
  SKELETAL_SYSTEM, MUSCULAR_SYSTEM, RESPIRATORY_SYSTEM, DIGESTIVE_SYSTEM, URINARY_SYSTEM, CIRCULATORY_SYSTEM,
  NERVOUS_SYSTEM, ENDOCRINE_SYSTEM, REPRODUCTIVE_SYSTEM_GIRL, REPRODUCTIVE_SYSTEM_BOY, LYMPHATIC_SYSTEM, SIGHT_SENSE,
  HEARING_SENSE, SIGHT_SENSE_FRONT, SMELL_SENSE, TASTE_SENSE, TONGUE, TOUCH_SENSE, HUMAN_CELLS, SKULL_BONES,
  BRAIN_AREAS, NEURONS, TEETH
}

[Serializable]
public class RemovedSection {
  public GAME_IDs gameID;
  public string sectionCode;
}

[Serializable]
public class Player {
  public int id;
  public string name;
  public string avatar;
  public List<RemovedSection> removedSections;
}

[Serializable]
public class Score {
  public GAME_IDs gameID;
  public int playerID;
  public int levelCode;
  public float score;
  public float percentFound;
  public string timePlayed;
  public float percentTotalFound;
}

public class PlayerManager {
  [Serializable]
  public class PlayerData {
    public List<Player> allPlayers = new List<Player>();
  }
}

public class ScoreManager {
  [Serializable]
  public class ScoreData {
    public List<Score> allScores = new List<Score>();
  }
}

static class Peer {
  const int kGameIdCount = 23;

  static int Main(string[] args) {
    try {
      switch (args[0]) {
        case "write-users": {
          var data = UsersScenario(args[1]);
          Save(args[2], data);
          Console.Out.Write(Dump(data));
          return 0;
        }
        case "write-scores": {
          var data = ScoresScenario(args[1]);
          Save(args[2], data);
          Console.Out.Write(Dump(data));
          return 0;
        }
        case "read-users":
          Console.Out.Write(Dump((PlayerManager.PlayerData)Load(args[1])));
          return 0;
        case "read-scores":
          Console.Out.Write(Dump((ScoreManager.ScoreData)Load(args[1])));
          return 0;
        case "rewrite":
          Save(args[2], Load(args[1]));
          return 0;
        case "time":
          Time(args[1], int.Parse(args[2]));
          return 0;
      }
      Console.Error.WriteLine("unknown mode " + args[0]);
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.ToString());
      return 1;
    }
  }

  static object Load(string path) {
    using (var file = File.OpenRead(path)) return new BinaryFormatter().Deserialize(file);
  }

  static void Save(string path, object data) {
    using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, data);
  }

  static void Time(string path, int iterations) {
    byte[] bytes = File.ReadAllBytes(path);
    var formatter = new BinaryFormatter();
    object data = formatter.Deserialize(new MemoryStream(bytes));
    formatter.Serialize(new MemoryStream(), data);  // warm-up: both paths compiled
    var clock = Stopwatch.StartNew();
    for (int i = 0; i < iterations; ++i) data = formatter.Deserialize(new MemoryStream(bytes));
    double readNs = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;
    clock.Restart();
    for (int i = 0; i < iterations; ++i) formatter.Serialize(new MemoryStream(bytes.Length), data);
    double writeNs = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;
    Console.Out.Write("read_ns " + ((long)readNs) + "\nwrite_ns " + ((long)writeNs) + "\n");
  }

  // --- scenarios ---

  static RemovedSection Section(int game, string code) {
    return new RemovedSection { gameID = (GAME_IDs)game, sectionCode = code };
  }

  static Player NewPlayer(int id, string name, string avatar, List<RemovedSection> removed) {
    return new Player { id = id, name = name, avatar = avatar, removedSections = removed };
  }

  static PlayerManager.PlayerData UsersScenario(string name) {
    var data = new PlayerManager.PlayerData();
    if (name == "empty") return data;
    if (name == "mixed") {
      string shared = "Avatar_1_1";
      var three = new List<RemovedSection>();
      three.Add(Section(3, "STOMACH"));
      three.Add(Section(22, "INCISOR"));
      three.Add(Section(3, "LIVER"));
      var emptied = new List<RemovedSection>();
      for (int i = 0; i < 5; ++i) emptied.Add(Section(i, "X" + i));
      emptied.Clear();
      var many = new List<RemovedSection>();
      for (int i = 0; i < 600; ++i) many.Add(Section(i % kGameIdCount, "C" + i));
      data.allPlayers.Add(NewPlayer(1, "Player", shared, three));
      data.allPlayers.Add(NewPlayer(2, "", shared, null));
      data.allPlayers.Add(NewPlayer(3, "Zo\u00eb \u540d\u524d \U0001F642", "Avatar_3_2", new List<RemovedSection>()));
      data.allPlayers.Add(NewPlayer(5, "Q", "Avatar_12", new List<RemovedSection>()));
      data.allPlayers.Add(NewPlayer(8, "emptied", "Avatar_5_1", emptied));
      data.allPlayers.Add(NewPlayer(9, "many", shared, many));
      return data;
    }
    if (name == "long-nulls") {
      data.allPlayers = new List<Player>(1000);
      var two = new List<RemovedSection>(300);
      two.Add(Section(1, "A"));
      two.Add(Section(2, "B"));
      var runOf256 = new List<RemovedSection>(257);
      runOf256.Add(Section(4, "C"));
      var runOf255 = new List<RemovedSection>(256);
      runOf255.Add(Section(5, "D"));
      data.allPlayers.Add(NewPlayer(1, "a", "Avatar_1_1", two));
      data.allPlayers.Add(NewPlayer(2, "b", "Avatar_2_1", runOf256));
      data.allPlayers.Add(NewPlayer(3, "c", "Avatar_3_1", runOf255));
      return data;
    }
    throw new ArgumentException("unknown users scenario " + name);
  }

  static float FromBits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }

  static ScoreManager.ScoreData ScoresScenario(string name) {
    var data = new ScoreManager.ScoreData();
    if (name == "empty") return data;
    if (name == "many") {
      float[] specials = { 0f, FromBits(0x80000000u), float.Epsilon, float.PositiveInfinity, FromBits(0x7fc01234u), 0.1f, 1f };
      string[] clocks = { "0:00", "0:42", "1:05", "12:59" };
      for (int i = 0; i < 3000; ++i) {
        data.allScores.Add(new Score {
          gameID = (GAME_IDs)(i % kGameIdCount),
          playerID = i / kGameIdCount + 1,
          levelCode = 1 + i % 2,
          score = i * 1.5f,
          percentFound = (i % 101) / 100f,
          timePlayed = i % 3 == 0 ? clocks[i % clocks.Length] : string.Format("{0}:{1:00}", i / 60, i % 60),
          percentTotalFound = specials[i % specials.Length]
        });
      }
      return data;
    }
    throw new ArgumentException("unknown scores scenario " + name);
  }

  // --- printed values ---

  static string Text(string value) {
    if (value == null) return "null";
    var hex = new StringBuilder("s:");
    foreach (byte b in Encoding.UTF8.GetBytes(value)) hex.Append(b.ToString("x2"));
    return hex.ToString();
  }

  static string Bits(float value) { return BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString("x8"); }

  static string Dump(PlayerManager.PlayerData data) {
    var out_ = new StringBuilder();
    out_.Append("users " + data.allPlayers.Count + "\n");
    foreach (var p in data.allPlayers) {
      out_.Append("player " + p.id + " " + Text(p.name) + " " + Text(p.avatar) + " " +
                  (p.removedSections == null ? "null" : p.removedSections.Count.ToString()) + "\n");
      if (p.removedSections == null) continue;
      foreach (var s in p.removedSections) out_.Append("section " + (int)s.gameID + " " + Text(s.sectionCode) + "\n");
    }
    return out_.ToString();
  }

  static string Dump(ScoreManager.ScoreData data) {
    var out_ = new StringBuilder();
    out_.Append("scores " + data.allScores.Count + "\n");
    foreach (var s in data.allScores) {
      out_.Append("score " + (int)s.gameID + " " + s.playerID + " " + s.levelCode + " " + Bits(s.score) + " " +
                  Bits(s.percentFound) + " " + Text(s.timePlayed) + " " + Bits(s.percentTotalFound) + "\n");
    }
    return out_.ToString();
  }
}
