<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The victory effect every minigame shows when it is won: a burst of stars and a banner,
	     both finite, so the game waits for them before it closes. The code places it. -->
	<resource name="minigame_effect" type="scene_resource">
		<psystem name="stars" particles="victory_stars"/>
		<text name="banner" model="frame_400_40" text_id="victory_text" font_id="1" alignment="cc" motion="m_fade_in">
			<add_motion name="appear" first="0" last="1" length="0.5"/>
		</text>
	</resource>
</resources>
