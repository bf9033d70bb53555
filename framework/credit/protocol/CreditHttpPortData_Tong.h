#pragma once
// The apprentice network's wire records: a master, the friends it invited
// (level 1) and theirs (level 2), the stars they make, their conversion to
// cash in steps, and the awards for counts of verified friends.
#include <map>
#include <string>
#include <vector>

#include "framework/credit/protocol/CreditEnvelope.h"

namespace Morvik {

struct CreditTongPortData {
    struct Get_Tong_Info {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct StudentItemData {
            static constexpr bool kRecord = true;
            std::string student_uid;
            bool verified = false;
            int star = 0;  // collectable by the master now
            int total_star = 0;
            std::map<std::string, int> daily_star;
            template <typename V>
            void Fields(V& v) {
                v("student_uid", student_uid);
                v("verified", verified);
                v("star", star);
                v("total_star", total_star);
                v("daily_star", daily_star);
            }
        };
        struct StudentData {
            static constexpr bool kRecord = true;
            int total = 0;
            std::vector<StudentItemData> items;
            template <typename V>
            void Fields(V& v) {
                v("total", total);
                v("items", items);
            }
        };
        struct TongData {
            static constexpr bool kRecord = true;
            std::string master_uid;
            bool verified = false;
            int verified_student_count = 0;
            int invite_student_count = 0;
            int level = 0;
            int star = 0;  // collected, not yet converted
            int transform_count = 0;
            int times_packet_count = 0;
            std::map<std::string, bool> invite_award_info;  // award id (a friend count): claimed
            std::string teacher_uid;
            template <typename V>
            void Fields(V& v) {
                v("master_uid", master_uid);
                v("verified", verified);
                v("verified_student_count", verified_student_count);
                v("invite_student_count", invite_student_count);
                v("level", level);
                v("star", star);
                v("transform_count", transform_count);
                v("times_packet_count", times_packet_count);
                v("invite_award_info", invite_award_info);
                v("teacher_uid", teacher_uid);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            TongData tong;
            std::map<std::string, StudentData> students;  // "1", "2": the level
            template <typename V>
            void Fields(V& v) {
                v("tong", tong);
                v("students", students);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Students {
        struct DataSend {
            std::string user_id = "user_id";
            std::string level = "level";
            std::string page_size = "page_size";
            std::string cur_page = "cur_page";
        };
        using StudentData = Get_Tong_Info::StudentItemData;
        struct SubData {
            static constexpr bool kRecord = true;
            int total = 0;
            int page_size = 0;
            int cur_page = 0;
            std::vector<StudentData> students;
            template <typename V>
            void Fields(V& v) {
                v("total", total);
                v("page_size", page_size);
                v("cur_page", cur_page);
                v("students", students);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Student_Detail {
        struct DataSend {
            std::string user_id = "user_id";
            std::string student_uid = "student_uid";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::string teacher_uid;
            std::string student_uid;
            int invited_student_count = 0;
            int level = 0;
            bool verified = false;
            int star = 0;
            int total_star = 0;
            std::map<std::string, int> daily_star;
            template <typename V>
            void Fields(V& v) {
                v("teacher_uid", teacher_uid);
                v("student_uid", student_uid);
                v("invited_student_count", invited_student_count);
                v("level", level);
                v("verified", verified);
                v("star", star);
                v("total_star", total_star);
                v("daily_star", daily_star);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Gen_Tong_Star {
        struct DataSend {
            std::string user_id = "user_id";
            std::string action = "action";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int star = 0;  // made by the action
            template <typename V>
            void Fields(V& v) {
                v("star", star);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Star {
        struct DataSend {
            std::string master_uid = "master_uid";
            std::string student_uid = "student_uid";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int star = 0;  // the master's total afterwards
            int star_delta = 0;
            template <typename V>
            void Fields(V& v) {
                v("star", star);
                v("star_delta", star_delta);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Invite_Award {
        struct DataSend {
            std::string user_id = "user_id";
            std::string count = "count";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int award_type = 0;  // 0 stars, 1 cash
            int star = 0;
            double value_delta = 0;  // stars, or yuan
            double cash = 0;
            template <typename V>
            void Fields(V& v) {
                v("award_type", award_type);
                v("star", star);
                v("value_delta", value_delta);
                v("cash", cash);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Star_Day_Record {
        struct DataSend {
            std::string user_id = "user_id";
            std::string year = "year";
            std::string month = "month";
        };
        // Friend's id -> day -> stars.
        using SubData = std::map<std::string, std::map<std::string, int>>;
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Get_Tong_Settings {
        struct DataSend {};
        struct TransformStarStep {
            static constexpr bool kRecord = true;
            int step = 0;
            int transform_star = 0;  // stars this conversion needs
            template <typename V>
            void Fields(V& v) {
                v("step", step);
                v("transform_star", transform_star);
            }
        };
        struct InviteAwardData {
            static constexpr bool kRecord = true;
            int award_type = 0;  // 0 stars, 1 cash
            double value = 0;
            template <typename V>
            void Fields(V& v) {
                v("award_type", award_type);
                v("value", value);
            }
        };
        struct SubData {
            static constexpr bool kRecord = true;
            int hierarchy = 0;
            int transform_star = 0;
            std::vector<TransformStarStep> transform_star_steps;
            int max_pool_star = 0;
            std::vector<int> grades;
            std::map<std::string, InviteAwardData> invite_awards;  // award id: a friend count
            template <typename V>
            void Fields(V& v) {
                v("hierarchy", hierarchy);
                v("transform_star", transform_star);
                v("transform_star_steps", transform_star_steps);
                v("max_pool_star", max_pool_star);
                v("grades", grades);
                v("invite_awards", invite_awards);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
    struct Bind_Tong_Inviter {
        struct DataSend {
            std::string user_id = "user_id";
            std::string inviter_uid = "inviter_uid";
        };
        using DataReceive = CreditBareEnvelope;
    };
    struct Tong_Star_Transform {
        struct DataSend {
            std::string user_id = "user_id";
        };
        struct SubData {
            static constexpr bool kRecord = true;
            std::vector<double> packets;
            int star = 0;  // left
            int transform_count = 0;
            double cash_delta = 0;  // yuan
            double cash = 0;        // yuan, afterwards
            template <typename V>
            void Fields(V& v) {
                v("packets", packets);
                v("star", star);
                v("transform_count", transform_count);
                v("cash_delta", cash_delta);
                v("cash", cash);
            }
        };
        using DataReceive = CreditEnvelope<SubData>;
    };
};

}  // namespace Morvik
